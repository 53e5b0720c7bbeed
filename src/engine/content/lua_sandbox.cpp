/*
 * Runs content modules in a Lua state with five standard libraries and a prelude that removes what
 * could vary between runs. The constructor leaves an error handler and `require` at the bottom of
 * the stack, and each Run calls that `require` in protected mode. Exporter then copies the wanted
 * field into a Value, which no longer depends on the state.
 */
#include "engine/content/lua_sandbox.h"

#include <fmt/core.h>
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <cmath>
#include <iterator>
#include <unordered_map>

#include "engine/content/lua_heap.h"

namespace tarnwick {
namespace {

// Stops the walk through a table that contains itself. One that is merely nested deeper gets the
// same error.
constexpr int kDeepestTable = 100;

// Receives the function that compiles a module and the list of all modules, and returns `require`.
constexpr std::string_view kPrelude = R"lua(
local compile, all = ...
local loaded, running = {}, {}
dofile, loadfile, load, collectgarbage, print, math.random, math.randomseed = nil

function require(name)
  if loaded[name] == nil then
    if running[name] then error("module " .. name .. " requires itself", 2) end
    running[name] = true
    loaded[name] = compile(name)() or false
  end
  return loaded[name]
end

-- The names of the modules below a folder, in order.
function modules(folder)
  local names = {}
  for _, name in ipairs(all) do
    if name:sub(1, #folder + 1) == folder .. "." then names[#names + 1] = name end
  end
  return names
end

-- Lua's own order changes from run to run, and with it would the hash of every model built from it.
local function before(a, b)
  if type(a) == type(b) then return a < b end
  return type(a) < type(b)
end
function pairs(t)
  local keys, i = {}, 0
  for key in next, t do keys[#keys + 1] = key end
  table.sort(keys, before)
  return function()
    i = i + 1
    return keys[i], t[keys[i]]
  end
end

setmetatable(_G, {
  __index = function(_, name) error("unknown name " .. name, 2) end,
  __newindex = function(_, name) error(name .. " must be local", 2) end,
})
return require
)lua";

// The prelude's `require` calls this with a name, then runs the function it gets and remembers the
// result. The modules come in as a light userdata, the closure's first upvalue.
int CompileModule(lua_State* lua) {
  const auto& modules = *static_cast<const LuaModules*>(lua_touserdata(lua, lua_upvalueindex(1)));
  const char* name = luaL_checkstring(lua, 1);
  const auto found = modules.find(std::string_view(name));
  if (found == modules.end()) return luaL_error(lua, "there is no module %s", name);
  const auto& [file, source] = found->second;
  // The "@" makes Lua show the rest as a file name, and "t" refuses precompiled chunks. The
  // temporary name is destroyed before lua_error leaves this function, which may skip destructors.
  if (luaL_loadbufferx(lua, source.data(), source.size(), ("@" + file).c_str(), "t") != LUA_OK) {
    return lua_error(lua);
  }
  return 1;
}

// The map is sorted, so the prelude's `modules` gives its names in order without sorting.
void PushModuleNames(lua_State* lua, const LuaModules& modules) {
  lua_newtable(lua);
  lua_Integer count = 0;
  for (const auto& [name, module] : modules) {
    lua_pushstring(lua, name.c_str());
    lua_rawseti(lua, -2, ++count);
  }
}

// The handler of lua_pcall, which runs while the failed calls are still on the stack. Level 1
// leaves the handler itself out of the trace.
int AddTraceback(lua_State* lua) {
  luaL_traceback(lua, lua, lua_tostring(lua, 1), 1);
  return 1;
}

/// Copies Lua data out. A table that is used in many places is copied once and shared.
class Exporter {
 public:
  explicit Exporter(lua_State* lua) : m_Lua(lua) {}

  // Copies the value on top of the stack and, unless it throws, leaves the stack as it was.
  Value ExportTop(int depth = 0) {
    switch (lua_type(m_Lua, -1)) {
      case LUA_TNIL:
        return {};
      case LUA_TBOOLEAN:
        return Value(lua_toboolean(m_Lua, -1) != 0);
      case LUA_TNUMBER:
        return ExportNumber();
      case LUA_TSTRING:
        // The length is passed along because a Lua string may contain zero bytes.
        return Value(std::string(lua_tostring(m_Lua, -1), lua_rawlen(m_Lua, -1)));
      case LUA_TTABLE:
        return ExportSharedTable(depth);
      default:
        throw ContentError(fmt::format("a {} is not data", luaL_typename(m_Lua, -1)));
    }
  }

 private:
  using Fields = std::vector<Value::Field>;

  Value ExportNumber() {
    const double number = lua_tonumber(m_Lua, -1);
    if (!std::isfinite(number)) throw ContentError("a number is not finite");
    return Value(number);
  }

  Value ExportSharedTable(int depth) {
    // Each level keeps a key and a value on the Lua stack, which C code must ask to grow.
    if (depth > kDeepestTable || !lua_checkstack(m_Lua, 4)) throw ContentError("a table contains itself");
    // The reference survives the nested exports, since an unordered_map does not move its elements
    // when it grows. While a table is under way its entry is still nil, so a cycle goes on until
    // the depth limit.
    Value& exported = m_Tables[lua_topointer(m_Lua, -1)];
    if (exported.IsNil()) exported = ExportTable(depth);
    return exported;
  }

  Value ExportTable(int depth) {
    std::vector<Value> items(lua_rawlen(m_Lua, -1));
    // A position rather than an iterator, because nested tables can make m_Fields reallocate.
    const auto outerFields = std::ssize(m_Fields);
    // lua_next needs the previous key on top, so only the value is popped. Its order does not
    // matter, as Value sorts the fields.
    for (lua_pushnil(m_Lua); lua_next(m_Lua, -2) != 0; lua_pop(m_Lua, 1)) {
      // The type is tested first because lua_tostring would change a number key in place and
      // confuse lua_next.
      if (lua_type(m_Lua, -2) == LUA_TSTRING) {
        const char* name = lua_tostring(m_Lua, -2);
        m_Fields.emplace_back(name, Within(name, [&] { return ExportTop(depth + 1); }));
        continue;
      }
      // In {1, 2, [5] = 3} the length is 2 and the key 5 gives index 4, which is refused. Key 0,
      // and keys that are no whole number, wrap to a huge index and fail likewise.
      const size_t index = lua_tointeger(m_Lua, -2) - 1;
      if (index >= items.size()) throw ContentError("a list has a gap; write false for an empty place");
      items[index] = ExportTop(depth + 1);
    }
    return {std::move(items), TakeFieldsFrom(m_Fields.begin() + outerFields)};
  }

  // Nested tables have already taken theirs, so all from `first` to the end belongs to the table
  // being finished.
  Fields TakeFieldsFrom(Fields::iterator first) {
    Fields taken(std::move_iterator{first}, std::move_iterator{m_Fields.end()});
    m_Fields.erase(first, m_Fields.end());
    return taken;
  }

  lua_State* m_Lua;
  Fields m_Fields;  ///< Of all tables that are under way, so that each gets a list of just its size.
  std::pmr::monotonic_buffer_resource m_Scratch;
  std::pmr::unordered_map<const void*, Value> m_Tables{&m_Scratch};
};

lua_State* OpenState() { return lua_newstate(LuaHeap::Reallocate, new LuaHeap); }

// The heap is fetched while the state exists and deleted last, since lua_close still gives blocks
// back to it.
void CloseState(lua_State* lua) {
  void* heap = nullptr;
  lua_getallocf(lua, &heap);
  lua_close(lua);
  delete static_cast<LuaHeap*>(heap);
}

// What stays at the bottom of the Lua stack.
constexpr int kTracebackSlot = 1;
constexpr int kRequireSlot = 2;

}  // namespace

LuaSandbox::LuaSandbox(const LuaModules& modules) : m_State(OpenState(), CloseState) {
  lua_State* lua = m_State.get();
  constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},
                                     {LUA_TABLIBNAME, luaopen_table},
                                     {LUA_STRLIBNAME, luaopen_string},
                                     {LUA_MATHLIBNAME, luaopen_math},
                                     {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const auto& [name, open] : kLibraries) luaL_requiref(lua, name, open, 1);
  // luaL_requiref leaves each library on the stack; without this the handler would not land in
  // slot 1.
  lua_settop(lua, 0);
  lua_pushcfunction(lua, AddTraceback);
  luaL_loadbuffer(lua, kPrelude.data(), kPrelude.size(), "=sandbox");
  lua_pushlightuserdata(lua, const_cast<LuaModules*>(&modules));
  lua_pushcclosure(lua, CompileModule, 1);
  PushModuleNames(lua, modules);
  // Replaces the prelude and its two arguments with the `require` that it returns, which so ends
  // up in slot 2.
  lua_call(lua, 2, 1);
}

Value LuaSandbox::Run(const std::string& module, const char* field) {
  lua_State* lua = m_State.get();
  // Clears what the last run left, also after an export that threw halfway.
  lua_settop(lua, kRequireSlot);
  lua_pushvalue(lua, kRequireSlot);
  lua_pushstring(lua, module.c_str());
  if (lua_pcall(lua, 1, 1, kTracebackSlot) != LUA_OK) throw ContentError(lua_tostring(lua, -1));
  // For a module that returns nothing, `require` gives false, which ends here as nil.
  if (!lua_istable(lua, -1)) return {};
  lua_pushstring(lua, field);
  // A raw access runs no metamethod, so no Lua code can fail outside the protected call.
  lua_rawget(lua, -2);
  return Exporter(lua).ExportTop();
}

}  // namespace tarnwick
