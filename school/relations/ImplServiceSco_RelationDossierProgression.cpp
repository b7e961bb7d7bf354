// The progression folder tree (IServiceRelationDossierProgression): the
// record that puts a folder under a parent, ranked after the parent's last
// sub-folder. A folder has one parent at most, of its own progression, and
// never lies below itself: a creation that would break the tree is refused
// before anything is written. Called in process. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgression.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"

namespace tessaron {

namespace relation_dossier_progression {

TXiClientServeur_* Relations(TBaseXiSco* b) {
  return b->XiRelationDossierProgression();
}
TXiClientServeur_* Dossiers(TBaseXiSco* b) {
  return b->XiDossierProgression();
}

void RefuserHorsArbre(TBaseXiSco* B, uint32_t APere, uint32_t AFils) {
  TXiRelationDossierProgression* t = B->XiRelationDossierProgression();
  if (t->ChercherRelationDuFils(AFils) != 0)
    throw EArgumentInvalide(u"Le dossier a déjà un dossier parent");
  TXiDossierProgression* d = B->XiDossierProgression();
  if (d->GetNumeroProgression(APere) != d->GetNumeroProgression(AFils))
    throw EArgumentInvalide(u"Le dossier parent appartient à une autre progression");
  if (APere == AFils || t->EstDescendantDe(APere, AFils))
    throw EArgumentInvalide(
        u"Un dossier ne peut pas être placé sous lui-même ni sous l'un de ses sous-dossiers");
}

// The tree kept; after the parent's last sub-folder.
void Ranger(TAppelDeclare& AAppel) {
  auto& r = *static_cast<TypeRelationDossierProgression*>(AAppel.Enregistrement);
  RefuserHorsArbre(AAppel.Base, r.NumeroPere, r.NumeroFils);
  r.Ordre = AAppel.Base->XiRelationDossierProgression()->DernierOrdreDesFils(r.NumeroPere) + 1;
}

}  // namespace relation_dossier_progression

const TDeclarationService& DeclarationServiceRelationDossierProgression() {
  using enum TypeOperationDeclaree;
  using namespace relation_dossier_progression;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationDossierProgression",
      .Interface = IServiceRelationDossierProgression::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Avant = &Ranger},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroPere",
                 .Table = &Dossiers,
                 .Controle = TypeControleLien::Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroFils",
                 .Table = &Dossiers,
                 .Controle = TypeControleLien::Existant}},
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationDossierProgression);

}  // namespace tessaron
