import QtQuick
import Tavrin.Home

// Shows a content or a row by the piece that its `form` names. A piece never sees the values of another form.
Loader {
    id: root

    required property HomeWidgetModel widget
    required property var values
    property string form

    function follow() {
        if (!values.form)
            return
        if (values.form === form) {
            item.values = values
        } else {
            form = values.form
            setSource(form + ".qml", { widget, values })
        }
    }

    onValuesChanged: follow()
    Component.onCompleted: follow()
}
