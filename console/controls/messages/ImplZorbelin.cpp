/*
 * Finds a help page among the named resources, then either shows it in a modal box or reads its
 * title. AfficherAide parses the page, hands it to a translation editor without parent, waits on
 * the box that editor built and turns its last button into a modal result. Both methods trace
 * failures with the operation and the identifier, and leave the caller with 0 or an empty title.
 */
#include "console/controls/messages/ImplZorbelin.h"

#include <QtGlobal>
#include <exception>
#include <memory>
#include <string>

#include "console/controls/messages/CvCadreTraductionEditeur.h"
#include "console/controls/modeles/PagesAide.h"
#include "console/controls/skin/I_GestionSkin.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {

namespace {

void TracerErreur(std::string_view AOperation, UStringView AIdentifiant,
                  const std::string& AMessage) {
  // A string_view need not end with a null character, so its length is passed along for %.*s.
  qWarning("%.*s(%s): %s", int(AOperation.size()), AOperation.data(),
           VersUtf8(AIdentifiant).c_str(), AMessage.c_str());
}

}  // namespace

TZorbelin::TZorbelin() : TObjetInterfacable(true) {}

TModalResult TZorbelin::AfficherAide(UStringView AIdentifiant) {
  if (AIdentifiant.empty()) return 0;
  try {
    const TRessourceNommee* r = TRessourcesNommees::Trouver(AIdentifiant);
    if (!r) {
      TracerErreur("AfficherAide", AIdentifiant, "no help page of that name");
      return 0;
    }
    const std::optional<TPageAide> LPage = LirePageAide(r->Contenu());
    if (!LPage) {
      TracerErreur("AfficherAide", AIdentifiant, "the help page cannot be read");
      return 0;
    }
    TCvbsSkinData* LSkin = nullptr;
    if (const IPtr<IGestionSkin> LGestion = GestionSkin()) LSkin = LGestion->GetSkinDataDefaut();
    // The unique_ptr frees the editor on each way out, exceptions included; LSkin stays null when
    // no skin manager is found.
    std::unique_ptr<TCvTraductionEditeur> LEditeur(
        CreerComposant<TCvTraductionEditeur>(nullptr, LSkin, true));
    LEditeur->ChargerPage(*LPage);
    TCvCustomBoiteDeDialogue* LBoite = LEditeur->Boite();
    // A page whose kinds are all impossible leaves the editor without a box, which gives 0 with no
    // trace.
    if (!LBoite) return 0;
    LBoite->Afficher(true);
    return TCvCustomBoiteDeDialogue::ResultatBouton(LBoite->DernierBouton());
  } catch (const Exception& e) {
    TracerErreur("AfficherAide", AIdentifiant, VersUtf8(e.Message()));
  } catch (const std::exception& e) {
    TracerErreur("AfficherAide", AIdentifiant, e.what());
  }
  return 0;
}

void TZorbelin::TitreAide(UStringView AIdentifiant, UString& ATitre) {
  // Cleared before the lookup, so a missing page does not leave the caller's old text.
  ATitre.clear();
  try {
    const TRessourceNommee* r = TRessourcesNommees::Trouver(AIdentifiant);
    if (!r) {
      TracerErreur("TitreAide", AIdentifiant, "no help page of that name");
      return;
    }
    ATitre = TitrePageAide(r->Contenu());
    if (ATitre.empty()) TracerErreur("TitreAide", AIdentifiant, "no title can be read");
  } catch (const std::exception& e) {
    ATitre.clear();
    TracerErreur("TitreAide", AIdentifiant, e.what());
  }
}

}  // namespace tessaron
