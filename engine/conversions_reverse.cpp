// placeholder: the engine helper writes this file
