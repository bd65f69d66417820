#pragma once

#include "BackgroundMaker/BackgroundMakerConstants.h"
#include "engine/core/Fields.h"

namespace BackgroundMaker {

/// The looks of the room as they are stored: catalogue numbers, or `NO_ID` for the room's own look.
struct BackgroundData {
  int DataVersion = 0;
  int RightWallItemModelID = BackgroundMakerConstants::NO_ID;
  int LeftWallItemModelID = BackgroundMakerConstants::NO_ID;
  int RightFloorItemModelID = BackgroundMakerConstants::NO_ID;
  int LeftFloorItemModelID = BackgroundMakerConstants::NO_ID;

  void Describe(Engine::Fields& fields) {
    fields("DataVersion", DataVersion);
    fields("RightWallItemModelID", RightWallItemModelID);
    fields("LeftWallItemModelID", LeftWallItemModelID);
    fields("RightFloorItemModelID", RightFloorItemModelID);
    fields("LeftFloorItemModelID", LeftFloorItemModelID);
  }
};

}  // namespace BackgroundMaker
