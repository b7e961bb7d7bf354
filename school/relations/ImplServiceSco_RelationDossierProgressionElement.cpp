// The elements of a progression folder
// (IServiceRelationDossierProgressionElement): a lesson content or a
// homework placed after the folder's last element, for a teacher; its rank
// set alone or with the folder's others renumbered around it (a position
// bounded to [1, number of elements]), swapped within a folder, its public
// flag, its move to another folder; the deletion that detaches the
// workbook copies made from it and closes the gap; and the copy of
// elements into a course's workbook entry for one week. Each operation
// runs in a level of its own. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ElementCahierDeTexte.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"
#include "school/relations/RangsFreres.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace relation_dossier_progression_element {

using namespace rangs_freres;
using TRelation = TypeRelationDossierProgressionElement;

// Hooks for the service frame sit around or in place of its table writes, and a static declaration
// at the end ties them to method names. Creer ranks an element after its folder's last one, and
// leaving a folder, by move or deletion, pulls the later ranks down. The assignment to a course
// and week runs apart from those hooks: a method object opens a transaction, checks the arguments
// and hands over to a short-lived worker, which removes earlier copies, finds or creates the
// entry, then copies. The link from a copy back to its source element is written there and cleared
// before the source is deleted.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationDossierProgressionElement>;
constexpr auto& Dossiers = TableSco<&TBaseXiSco::XiDossierProgression>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Cours = TableSco<&TBaseXiSco::XiCours>;

// After the folder's last element, whatever its kind.
void Ranger(TAppelDeclare& AAppel) {
  // The record is about to be inserted, so the rank is written through a reference: a local copy
  // would lose it. With 4 as the folder's last rank, the new element gets 5, and a rank already in
  // the record is overwritten.
  auto& r = *static_cast<TRelation*>(AAppel.Enregistrement);
  r.Ordre = AAppel.Base->XiRelationDossierProgressionElement()->DernierOrdreDuDossier(
                r.NumeroDossierProgression) +
            1;
}

void ModifierOrdre(TAppelDeclare& AAppel) {
  TXiRelationDossierProgressionElement* t = AAppel.Base->XiRelationDossierProgressionElement();
  // The declaration puts this hook in place of the frame's write, so the check comes before the
  // row is read or a rank is changed.
  TServiceBase::ControlerArticleModifiable(t, AAppel.Numero);
  // The list is taken from the folder the element is in now, which keeps the renumbering inside
  // that folder. AGestionContinuiteOrdre chooses between setting the rank alone and moving the
  // others around it.
  ModifierRang(t, t->ListerRelationsDuDossier(t->GetNumeroDossierProgression(AAppel.Numero)),
               AAppel.Numero, Parametre<int32_t>(AAppel, u"AOrdre"),
               Parametre<bool>(AAppel, u"AGestionContinuiteOrdre"));
}

// Within one folder only; elements of two folders keep their ranks.
void EchangerOrdre(TAppelDeclare& AAppel) {
  TXiRelationDossierProgressionElement* t = AAppel.Base->XiRelationDossierProgressionElement();
  const uint32_t LCible = Parametre<uint32_t>(AAppel, u"ANumeroRelationTarget");
  TServiceBase::ControlerArticleModifiable(t, AAppel.Numero);
  // The swap writes both rows, so the target needs the same check as the element itself, before
  // either is compared or changed.
  TServiceBase::ControlerArticleModifiable(t, LCible);
  if (t->GetNumeroDossierProgression(AAppel.Numero) != t->GetNumeroDossierProgression(LCible))
    return;
  EchangerRangs(t, AAppel.Numero, LCible);
}

// Last in the new folder; the old folder's later elements close the gap.
void ChangerNumeroDossierProgression(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiRelationDossierProgressionElement* t = B->XiRelationDossierProgressionElement();
  TServiceBase::ControlerArticleModifiable(t, AAppel.Numero);
  // The new folder must exist before the row is touched, because the rank below is computed from
  // it.
  const uint32_t LNouveau = Parametre<uint32_t>(AAppel, u"ANumeroNouveauDossierProgression");
  TCustomXi::VerifierArticleExiste(B->XiDossierProgression(), LNouveau, false);
  // A copy of the row: the changes made to r reach the table only through Modifier.
  TRelation r = t->Article(AAppel.Numero);
  // Going on with the same folder would not be neutral: the element would be ranked after the last
  // one and lose its place.
  if (LNouveau == r.NumeroDossierProgression) return;
  // Folder and rank are saved before r is overwritten, as closing the gap needs both old values.
  const uint32_t LAncien = r.NumeroDossierProgression;
  const int32_t LRang = r.Ordre;
  r.NumeroDossierProgression = LNouveau;
  // Read while the element is still in its old folder, so it does not count itself. Moving into a
  // folder whose last rank is 3 gives 4.
  r.Ordre = t->DernierOrdreDuDossier(LNouveau) + 1;
  t->Modifier(AAppel.Numero, r);
  // Runs after Modifier, so the moved element is no longer listed under the old folder. If rank 2
  // leaves a folder ranked 1 to 4, ranks 3 and 4 become 2 and 3.
  FermerTrou(t, t->ListerRelationsDuDossierAPartirDe(LAncien, LRang), LRang);
}

// Before a deletion: the workbook copies made from the element forget it
// (the copies stay).
void DetacherCopies(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  // The numbers are held in a local vector because the loop below changes the very link this list
  // is looked up by.
  const std::vector<uint32_t> l =
      B->XiRelationCahierDeTexteElement()->ListerRelationsDeLElementDeProgression(AAppel.Numero);
  if (l.empty()) return;
  IPtr<IServiceRelationCahierDeTexteElement> s =
      ServiceRequis<IServiceRelationCahierDeTexteElement>(B);
  // 0 stands for no source element. Done before the deletion, so that no copy keeps the number of
  // an element that is gone.
  for (uint32_t n : l) s->ModifierRelationDossierProgressionElement(n, 0);
}

// After a deletion: the folder's later elements close the gap.
void FermerTrouDuDossier(TAppelDeclare& AAppel) {
  TXiRelationDossierProgressionElement* t = AAppel.Base->XiRelationDossierProgressionElement();
  // The row has left the table by now, so its folder and rank come from the record the frame hands
  // over, not from a read by number. Deleting rank 3 of 5 brings ranks 4 and 5 down to 3 and 4.
  const TRelation& r = *static_cast<const TRelation*>(AAppel.Enregistrement);
  FermerTrou(t, t->ListerRelationsDuDossierAPartirDe(r.NumeroDossierProgression, r.Ordre), r.Ordre);
}

// The copy of folder elements into a course's entry of one week, as
// AffecterAuCoursEtSemaine says.
class TAffectation {
 public:
  TAffectation(TBaseXiSco* ABase, uint32_t ACours, int32_t ASemaine, TDateTime ADate,
               uint32_t AOptionTitre)
      : B(ABase), FCours(ACours), FSemaine(ASemaine), FDate(ADate), FOptionTitre(AOptionTitre) {}

  // Removal runs over the whole list before the first copy is made; interleaved, it could take
  // away a copy just created. The entry is settled once, before the elements are looked at, so it
  // is there even when none of them can be copied.
  void Executer(std::span<const uint32_t> AElements) {
    RetirerCopiesPrecedentes(AElements);
    const uint32_t e = Entree();
    for (uint32_t p : AElements) Copier(e, p);
  }

 private:
  // Assigning the same elements again replaces the earlier copies alone:
  // the entry, visas and all, stays.
  void RetirerCopiesPrecedentes(std::span<const uint32_t> AElements) {
    // Looks the entry up without creating it: with no entry for that week there are no earlier
    // copies to remove.
    const uint32_t e = B->XiCahierDeTexte()->ChercherCahierDeTexte(FCours, FSemaine);
    if (!e) return;
    TXiRelationDossierProgressionElement* t = B->XiRelationDossierProgressionElement();
    for (uint32_t p : AElements) {
      // A number that no longer exists is passed over here and again in Copier, without stopping
      // the rest of the list.
      if (!t->ArticleExiste(p)) continue;
      const TypeGenreElementCDT g = t->GetGenreElementCDT(p);
      // Gives the number of the lesson content or homework to delete, or 0 when this element had
      // no copy in the entry. The kind read above decides which service deletes it.
      const uint32_t a = RetirerCopieDeProgression(B, e, p, g);
      if (!a) continue;
      if (g == tGECDT_ContenuDeCours)
        ServiceRequis<IServiceContenuDeCours>(B)->Supprimer(a, true);
      else
        ServiceRequis<IServiceTravailAFaire>(B)->Supprimer(a, true);
    }
  }

  uint32_t Entree() {
    uint32_t e = B->XiCahierDeTexte()->ChercherCahierDeTexte(FCours, FSemaine);
    if (e) return e;
    // A domain of that single week, so the entry created covers no other. Creer returns the new
    // number through e.
    TypeDomaine d;
    d.AjouterSemaine(FSemaine);
    ServiceRequis<IServiceCahierDeTexte>(B)->Creer(FCours, d, e);
    return e;
  }

  void Copier(uint32_t e, uint32_t p) {
    TXiRelationDossierProgressionElement* t = B->XiRelationDossierProgressionElement();
    if (!t->ArticleExiste(p)) return;
    // Held by value, as the services called below create and change rows before s is read for the
    // last time.
    const TRelation s = t->Article(p);
    // Filled by the creation: c is the copy's number and r its relation to the entry. Both start
    // at 0 so that r can tell below whether a relation was made.
    uint32_t c = 0, r = 0;
    if (s.GenreElementCDT == tGECDT_ContenuDeCours) {
      const TypeContenuDeCours* x = B->XiContenuDeCours()->TrouverArticle(s.NumeroElementCDT);
      // The lesson content behind the element is gone: nothing is written for it, and Executer
      // goes on with the next one.
      if (!x) return;
      const TypeContenuDeCours LContenu = *x;
      // Category and text are taken over as they are, while the title is built from the source
      // element according to the title option.
      ServiceRequis<IServiceContenuDeCours>(B)->CreerDeCahierDeTexte(
          e, LContenu.NumeroCategorie,
          B->RequetesCahierDeTexte()->TitreContenu(s.NumeroElementCDT,
                                                   TypeOptionTitreContenu(FOptionTitre)),
          LContenu.Libelle, c, r);
    } else {
      const TypeTravailAFaire* x = B->XiTravailAFaire()->TrouverArticle(s.NumeroElementCDT);
      if (!x) return;
      const TypeTravailAFaire LTravail = *x;
      // No date given: the course's lesson of that week, for this element
      // and the following ones.
      if (FDate.Valeur == 0) FDate = B->RequetesCahierDeTexte()->DateCahierDeTexte(e);
      ServiceRequis<IServiceTravailAFaire>(B)->CreerDeCahierDeTexte(e, LTravail.GenreTAF,
                                                                    LTravail.Libelle, FDate, c, r);
    }
    // Without a relation there is nothing to link to the source, and no documents are shared
    // either.
    if (!r) return;
    // Records which element the copy came from; DetacherCopies finds the copies to release through
    // this link.
    ServiceRequis<IServiceRelationCahierDeTexteElement>(B)
        ->ModifierRelationDossierProgressionElement(r, p);
    // One kind serves for source and copy, since a copy is made in the same kind as its source.
    PartagerDocumentsElementCDT(B, s.NumeroElementCDT, c, s.GenreElementCDT);
  }

  TBaseXiSco* B;
  uint32_t FCours;
  int32_t FSemaine;
  // Changes during a run: a zero date is replaced by the first homework copied, which is why one
  // object serves one assignment.
  TDateTime FDate;
  uint32_t FOptionTitre;
};

// Holds the one method that does not fit the frame's declared operations; the declaration supplies
// it through MethodesPropres.
class TMethodesRelationDossierProgressionElement
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationDossierProgressionElement {
 public:
  TS_CLASSE(TMethodesRelationDossierProgressionElement, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationDossierProgressionElement)
  explicit TMethodesRelationDossierProgressionElement(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  void AffecterAuCoursEtSemaine(uint32_t ANumeroProfesseur, uint32_t ANumeroCours,
                                int32_t ANumeroSemaine, TDateTime ADateProchainCours,
                                uint32_t AOptionTitre,
                                std::span<const uint32_t> AElements) override {
    // Opened before the checks and validated on the last line: an exception from a check or a copy
    // leaves the scope without Valider.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiProfesseur(), ANumeroProfesseur, false);
    TCustomXi::VerifierArticleExiste(B->XiCours(), ANumeroCours, false);
    // The value is unsigned, so an upper bound is enough. It must hold before Copier casts the
    // number to the title option type.
    if (AOptionTitre > uint32_t(tOTC_DossierSousDossierTitre))
      throw EArgumentInvalide(u"Option de titre inconnue");
    // Weeks 1 and 55 are accepted, 0 and 56 refused, before the number is used to look up or
    // create an entry.
    if (ANumeroSemaine < 1 || ANumeroSemaine > 55)
      throw EArgumentInvalide(u"Semaine hors de l'année");
    // An empty list still goes through the checks above but creates no entry.
    if (!AElements.empty())
      TAffectation(B, ANumeroCours, ANumeroSemaine, ADateProchainCours, AOptionTitre)
          .Executer(AElements);
    LPortee.Valider();
  }

 private:
  TBaseXiSco* B;
};

}  // namespace relation_dossier_progression_element

const TDeclarationService& DeclarationServiceRelationDossierProgressionElement() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_dossier_progression_element;
  // Built once, on the first call. Avant and Apres run around the frame's write, Remplacer takes
  // its place, and ModifierPublic needs only its field name. The link of
  // ChangerNumeroDossierProgression carries no Existant because the hook checks the new folder
  // itself.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationDossierProgressionElement",
      .Interface = IServiceRelationDossierProgressionElement::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation, .Avant = &Ranger},
           {.Methode = u"ModifierOrdre", .Genre = Modification, .Remplacer = &ModifierOrdre},
           {.Methode = u"ModifierPublic", .Genre = Modification, .Champ = u"EstPublic"},
           {.Methode = u"ChangerNumeroDossierProgression",
            .Genre = Modification,
            .Remplacer = &ChangerNumeroDossierProgression},
           {.Methode = u"EchangerOrdre", .Genre = Modification, .Remplacer = &EchangerOrdre},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .Avant = &DetacherCopies,
            .Apres = &FermerTrouDuDossier},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &DetacherCopies,
            .Apres = &FermerTrouDuDossier}},
      .Liens = {{u"Creer", u"ANumeroDossierProgression", &Dossiers, Existant},
                {u"Creer", u"ANumeroProfesseur", &Professeurs, Existant},
                {u"ChangerNumeroDossierProgression", u"ANumeroNouveauDossierProgression",
                 &Dossiers},
                {u"EchangerOrdre", u"ANumeroRelationTarget", &Relations},
                {u"AffecterAuCoursEtSemaine", u"ANumeroProfesseur", &Professeurs},
                {u"AffecterAuCoursEtSemaine", u"ANumeroCours", &Cours},
                {u"AffecterAuCoursEtSemaine",
                 u"ATableauRelationsDossierProgressionElement.Elements", &Relations}},
      .LiensGenre = {{u"Creer", u"ANumeroElementCDT", u"AGenreElementCDT",
                      &InfoType<TypeGenreElementCDT>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationDossierProgressionElement>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationDossierProgressionElement);

}  // namespace tessaron
