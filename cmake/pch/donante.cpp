// A kind's precompiled header is built by a target of its own, which needs one source file.
