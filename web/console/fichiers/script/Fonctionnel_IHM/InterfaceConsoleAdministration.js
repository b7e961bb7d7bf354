// stub
var InterfaceConsoleAdministration = {};
