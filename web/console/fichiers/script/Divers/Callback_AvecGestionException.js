// stub
var Callback_AvecGestionException = {};
