// The progression folder tree (IServiceRelationDossierProgression): the
// record that puts a folder under a parent, ranked after the parent's last
// sub-folder. A folder has one parent at most, of its own progression, and
// never lies below itself: a creation that would break the tree is refused
// before anything is written, a move that would is left undone without
// failure. Ranks: set alone or with the siblings renumbered around (a
// position bounded to [1, number of siblings]), swapped between siblings,
// and the gap closed after a move or a deletion, each in a level of its own.
// Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgression.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/relations/RangsFreres.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace relation_dossier_progression {

using namespace rangs_freres;
using TRelation = TypeRelationDossierProgression;

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationDossierProgression>;
constexpr auto& Dossiers = TableSco<&TBaseXiSco::XiDossierProgression>;

void RefuserAutreProgression(TBaseXiSco* B, uint32_t APere, uint32_t AFils) {
  TXiDossierProgression* d = B->XiDossierProgression();
  if (d->GetNumeroProgression(APere) != d->GetNumeroProgression(AFils))
    throw EArgumentInvalide(u"Le dossier parent appartient à une autre progression");
}

void RefuserHorsArbre(TBaseXiSco* B, uint32_t APere, uint32_t AFils) {
  TXiRelationDossierProgression* t = B->XiRelationDossierProgression();
  if (t->ChercherRelationDuFils(AFils) != 0)
    throw EArgumentInvalide(u"Le dossier a déjà un dossier parent");
  RefuserAutreProgression(B, APere, AFils);
  if (APere == AFils || t->EstDescendantDe(APere, AFils))
    throw EArgumentInvalide(
        u"Un dossier ne peut pas être placé sous lui-même ni sous l'un de ses sous-dossiers");
}

// The tree kept; after the parent's last sub-folder.
void Ranger(TAppelDeclare& AAppel) {
  auto& r = *static_cast<TRelation*>(AAppel.Enregistrement);
  RefuserHorsArbre(AAppel.Base, r.NumeroPere, r.NumeroFils);
  r.Ordre = AAppel.Base->XiRelationDossierProgression()->DernierOrdreDesFils(r.NumeroPere) + 1;
}

void ModifierOrdre(TAppelDeclare& AAppel) {
  TXiRelationDossierProgression* t = AAppel.Base->XiRelationDossierProgression();
  TServiceBase::ControlerArticleModifiable(t, AAppel.Numero);
  ModifierRang(t, t->ListerRelationsDuPere(t->GetNumeroPere(AAppel.Numero)), AAppel.Numero,
               Parametre<int32_t>(AAppel, u"AOrdre"),
               Parametre<bool>(AAppel, u"AGestionContinuiteOrdre"));
}

// Siblings only; rows of two parents keep their ranks.
void EchangerOrdre(TAppelDeclare& AAppel) {
  TXiRelationDossierProgression* t = AAppel.Base->XiRelationDossierProgression();
  const uint32_t LCible = Parametre<uint32_t>(AAppel, u"ANumeroRelationTarget");
  TServiceBase::ControlerArticleModifiable(t, AAppel.Numero);
  TServiceBase::ControlerArticleModifiable(t, LCible);
  if (t->GetNumeroPere(AAppel.Numero) != t->GetNumeroPere(LCible)) return;
  EchangerRangs(t, AAppel.Numero, LCible);
}

// After the new parent's last sub-folder; the old parent's later ones
// close the gap. The current parent, the folder itself and a folder below
// it change nothing.
void ChangerNumeroPere(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiRelationDossierProgression* t = B->XiRelationDossierProgression();
  TServiceBase::ControlerArticleModifiable(t, AAppel.Numero);
  const uint32_t LNouveau = Parametre<uint32_t>(AAppel, u"ANumeroNouveauPere");
  TCustomXi::VerifierArticleExiste(B->XiDossierProgression(), LNouveau, false);
  TRelation r = t->Article(AAppel.Numero);
  if (LNouveau == r.NumeroPere || LNouveau == r.NumeroFils ||
      t->EstDescendantDe(LNouveau, r.NumeroFils))
    return;
  RefuserAutreProgression(B, LNouveau, r.NumeroFils);
  const uint32_t LAncien = r.NumeroPere;
  const int32_t LRang = r.Ordre;
  r.NumeroPere = LNouveau;
  r.Ordre = t->DernierOrdreDesFils(LNouveau) + 1;
  t->Modifier(AAppel.Numero, r);
  FermerTrou(t, t->ListerRelationsDuPereAPartirDe(LAncien, LRang), LRang);
}

// After a deletion: the parent's later sub-folders close the gap. The
// sub-folder and its contents stay.
void FermerTrouDuPere(TAppelDeclare& AAppel) {
  TXiRelationDossierProgression* t = AAppel.Base->XiRelationDossierProgression();
  const TRelation& r = *static_cast<const TRelation*>(AAppel.Enregistrement);
  FermerTrou(t, t->ListerRelationsDuPereAPartirDe(r.NumeroPere, r.Ordre), r.Ordre);
}

}  // namespace relation_dossier_progression

const TDeclarationService& DeclarationServiceRelationDossierProgression() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_dossier_progression;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationDossierProgression",
      .Interface = IServiceRelationDossierProgression::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"Creer", .Genre = Creation, .Avant = &Ranger},
           {.Methode = u"ModifierOrdre", .Genre = Modification, .Remplacer = &ModifierOrdre},
           {.Methode = u"ChangerNumeroPere",
            .Genre = Modification,
            .Remplacer = &ChangerNumeroPere},
           {.Methode = u"EchangerOrdre", .Genre = Modification, .Remplacer = &EchangerOrdre},
           {.Methode = u"Supprimer", .Genre = Suppression, .Apres = &FermerTrouDuPere},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Apres = &FermerTrouDuPere}},
      .Liens = {{u"Creer", u"ANumeroPere", &Dossiers, Existant},
                {u"Creer", u"ANumeroFils", &Dossiers, Existant},
                {u"ChangerNumeroPere", u"ANumeroNouveauPere", &Dossiers},
                {u"EchangerOrdre", u"ANumeroRelationTarget", &Relations}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationDossierProgression);

}  // namespace tessaron
