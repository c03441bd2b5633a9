' apostrophe
