# `cmake --install` gives a game that runs from anywhere: it finds its assets in ../share/tormelk.

install(TARGETS tormelk DESTINATION bin)
install(DIRECTORY ${ASSET_DIR}/art ${ASSET_DIR}/sounds ${ASSET_DIR}/fonts DESTINATION share/tormelk
    PATTERN .stamps EXCLUDE)
install(DIRECTORY ${ASSET_SOURCE}/ DESTINATION share/tormelk REGEX "/assets/(art|sounds)$" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/tools/setup/tormelk.desktop DESTINATION share/applications)
install(FILES ${ASSET_DIR}/art/brand/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tormelk.png)
