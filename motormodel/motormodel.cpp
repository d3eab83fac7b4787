// Dynastrel_V4: torque-speed model, thermal model, performance check and their control.
