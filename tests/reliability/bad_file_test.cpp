// bad INI files, skins and ringtones
