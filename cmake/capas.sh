# The layers, lowest first: a directory's code may include only its own directory and those before
# it (cmake/verifica-capas.sh), and CMakeLists.txt adds them in this order. Sourced by the checks.
capas=(data printing security ui accounts entries reports processes assets app cli)
