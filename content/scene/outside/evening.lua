-- The light under the open sky.
return {
  sky = "#7478B8", ground = "#886C78", key = "#FFDCB0", keyStrength = 1.3, keyYaw = 128, keyElevation = 30,
  keyBeyondPool = 1, haze = "#A87098", hazeDistance = 800,
}
