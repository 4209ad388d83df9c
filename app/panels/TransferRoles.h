#pragma once
// The item-data roles of the file-transfer panel's trees (Qt::UserRole is 32).

#include <Qt>

namespace velmio::TransferRoles {

constexpr int Path = Qt::UserRole;                // files: absolute path; recipients: participant id
constexpr int ParticipantId = Qt::UserRole + 1;   // 33, transfers column 0
constexpr int SendFilePercent = Qt::UserRole + 2; // 34, column 1
constexpr int SendTotalPercent = Qt::UserRole + 3;
constexpr int ReceiveFilePercent = Qt::UserRole + 4;
constexpr int ReceiveTotalPercent = Qt::UserRole + 5;
constexpr int Receiving = Qt::UserRole + 6;   // 38, column 0
constexpr int Sending = Qt::UserRole + 7;     // 39, column 0
constexpr int ReceiveFile = Qt::UserRole + 8; // 40, column 1
constexpr int SendFile = Qt::UserRole + 9;    // 41, column 1

} // namespace velmio::TransferRoles
