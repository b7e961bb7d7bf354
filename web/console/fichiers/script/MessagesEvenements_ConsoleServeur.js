// stub
var MessagesEvenements_ConsoleServeur = {};
