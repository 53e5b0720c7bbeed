-- Whether the developer tools are shown. The driver's --debug switches them on without touching this file.
return { on = false }
