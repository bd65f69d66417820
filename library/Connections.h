#pragma once

namespace OrvikCore::Library {

class LibraryDataManager;

/// Answers what the folders below this one ask about the catalogue and the library scene, while `manager` lives.
void ConnectLibrary(LibraryDataManager& manager);

}  // namespace OrvikCore::Library
