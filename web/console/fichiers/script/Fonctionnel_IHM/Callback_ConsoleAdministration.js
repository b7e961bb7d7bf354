// stub
var Callback_ConsoleAdministration = {};
