#include "core/Json.h"

#include <QJsonDocument>

// QJsonDocument holds only arrays and objects, so every value travels inside an array of one.
namespace Json {

QJsonValue parse(const QByteArray& bytes) {
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + bytes + ']').array();
    return wrapper.size() == 1 ? wrapper.first() : QJsonValue(QJsonValue::Undefined);
}

QByteArray serialise(const QJsonValue& value) {
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.sliced(1, wrapped.size() - 2);
}

} // namespace Json
