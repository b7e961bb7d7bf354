// Execution context of a server instance, and its default instance name.
#include "service/application/ContexteExecution.h"

#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CryptographieMS.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/Ressources.h"

namespace tessaron {

namespace {

// A name that the folder join keeps inside its parent.
void VerifierNomDossier(const UString& ANom) {
  bool LValide = !ANom.empty() && ANom != u"." && ANom != u".." &&
                 ANom.find_first_of(UStringView(u"/\\\0", 3)) == UString::npos;
  if (!LValide) throw EConvertError(Format(RS_NomDossierInvalide, {ANom}));
}

UString AvecSeparateurFinal(UString AChemin) {
  if (AChemin.empty() || AChemin.back() != u'/') AChemin += u'/';
  return AChemin;
}

}  // namespace

TContexteExecution::TContexteExecution(bool ALibererSurDerniereReference,
                                       const UString& ARepertoireRacine,
                                       const UString& ARepertoireGenre, const UString& ANomInstance)
    : TObjetInterfacable(ALibererSurDerniereReference),
      FRepertoireRacine(ARepertoireRacine),
      FRepertoireGenre(ARepertoireGenre.empty() ? UString(u"Plannings") : ARepertoireGenre),
      FNomInstance(ANomInstance) {
  VerifierNomDossier(FRepertoireGenre);
  VerifierNomDossier(FNomInstance);
}

UString TContexteExecution::GetRepertoire() {
  return AvecSeparateurFinal(AvecSeparateurFinal(FRepertoireRacine) + FRepertoireGenre + u'/' +
                             FNomInstance);
}

void CreerContexteExecution(const UString& ANomInstance, const UString& ARepertoireRacine,
                            IPtr<IContexteExecution>& AContexteExecution) {
  UString LNom = ANomInstance;
  if (LNom.empty()) TLigneDeCommande::ValeurParam(u"Serveur", LNom);
  if (LNom.empty()) LNom = NomInstanceParDefaut();
  AContexteExecution = Nouveau<TContexteExecution>(true, ARepertoireRacine, u"Serveurs", LNom);
}

UString NomInstanceParDefaut() {
  std::string LChemin = VersUtf8(TLigneDeCommande::ParamStr(0));
  UString LTexte = CalculerMD5(LChemin.data(), LChemin.size()).Valeur.VersTexte();
  for (char16_t& c : LTexte)
    if (c >= u'A' && c <= u'F') c = char16_t(c - u'A' + u'a');
  return LTexte;
}

IPtr<IContexteExecution> GetContexteExecution() {
  return GetExtensionTypee<IContexteExecution>();
}

}  // namespace tessaron
