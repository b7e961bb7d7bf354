// stub
var MessagesEvenements_Projet = {};
