import Tavrin.Kit

// The spring with which Home's layout changes.
Spring {
    response: 0.35
    damping: 0.85
}
