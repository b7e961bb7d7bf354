// An exception raised by a handler of an event: the event and the cause.
function ExceptionSurEvenement(aEvenement, aCause) {
  Exception.call(
    this,
    MessagesUnite.texte("exceptionSurEvenement", aEvenement ? aEvenement.message : ""),
    null,
    aCause
  );
  this.name = "ExceptionSurEvenement";
  this.evenement = aEvenement || null;
}

MethodesObjet.heriter(ExceptionSurEvenement, Exception);
