import QtQuick
import Tavrin.Kit

// A spring animation. Left as it is, it is the island's own: for collapsing, navigation and page transitions.
PropertyAnimation {
    property real response: Motion.springResponse
    property real damping: Motion.springDamping

    duration: Motion.springDuration(response, damping)
    easing.type: Easing.BezierSpline
    easing.bezierCurve: Motion.springCurve(response, damping)
}
