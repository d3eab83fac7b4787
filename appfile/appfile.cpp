// Application file storage: reading and writing the application file.
