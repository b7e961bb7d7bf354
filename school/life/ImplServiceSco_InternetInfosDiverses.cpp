// The web space's news items (IServiceInternetInfosDiverses) and the
// pupils' answers to their questions (IServiceInternetReponseQuest). An
// item's category is required, its enumeration optional; the author a
// creation or the author setter writes is the connection's for a teacher or
// staff member. Deleting an item takes its recipients, its attachments (a
// document used by this item alone goes with it) and its answers, all or
// nothing. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_InternetInfosDiverses.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetReponseQuest.h"
#include "school/life/AuteurDeclare.h"
#include "school/life/DocumentsInternet.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoInternet.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_internet_actualites {

constexpr auto& Actualites = TableSco<&TBaseXiSco::XiInternetInfosDiverses>;
constexpr auto& Categories = TableSco<&TBaseXiSco::XiInternetCategorie>;
constexpr auto& Enumeres = TableSco<&TBaseXiSco::XiInternetEnumere>;
constexpr auto& Reponses = TableSco<&TBaseXiSco::XiInternetReponseQuest>;
// The pupils' table, not the answers': it serves to check the pupil's number when an answer is
// created. The answers' table is Reponses.
constexpr auto& ElevesReponses = TableSco<&TBaseXiSco::XiEleve>;

// Avant hook of an item's deletion. Recipients, attachments and answers go while the item still
// exists; creating an answer requires an existing item, so none may outlast it.
void SupprimerDependancesActualite(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const std::vector<uint32_t> LPublics =
      B->XiInternetRelationActualitePublic()->ListerPublicsDeLActualite(a.Numero);
  // With no recipients the service is not asked for; the attachments and answers below are still
  // dealt with.
  if (!LPublics.empty())
    ServiceRequis<IServiceInternetRelationActualitePublic>(B)->SupprimerTableau(
        LPublics, OOT_AnnulerSiErreur);
  DetacherDocumentsDActualite(B, a.Numero);
  IPtr<IServiceInternetReponseQuest> s = ServiceRequis<IServiceInternetReponseQuest>(B);
  // Answers are deleted one by one through their service. This differs from an enumeration's
  // deletion, which leaves the answers in place: here the question itself disappears.
  for (uint32_t r : B->XiInternetReponseQuest()->ListerReponsesALInfo(a.Numero)) s->Supprimer(r);
}

// AChamp is given where the field's name is not the end of the method's name: ModifierEnumere
// writes NumeroEnumere and ModifierCategorieActualite writes NumeroCategorie. The other setters
// leave it out. ControlerParDefaut is off for what this builds.
TOperationDeclaree Champ(const char16_t* AMethode, const char16_t* AChamp = u"") {
  return {.Methode = AMethode,
          .Genre = TypeOperationDeclaree::Modification,
          .Champ = AChamp,
          .ControlerParDefaut = false};
}

}  // namespace service_internet_actualites

const TDeclarationService& DeclarationServiceInternetInfosDiverses() {
  using enum TypeOperationDeclaree;
  using namespace service_internet_actualites;
  // A pointer to the function, not its result. It is a plain local, but the declaration copies its
  // value into the two LiensGenre entries, so nothing depends on it after the first call.
  const TInfoType* (*KAuteur)() = &InfoType<TypeGenreIndividuAuteur>;
  // The category must exist, both at creation and when changed, while the enumeration may be 0.
  // The enumeration's deletion relies on that 0 to detach items. ModifierNumeroIndividu is written
  // out rather than built with Champ because it keeps the default control and replaces the write
  // with ModifierAuteur. Deletion has no array form here, so the category's hook deletes its items
  // in a loop.
  static const TDeclarationService d{
      .Nom = u"TServiceInternetInfosDiverses",
      .Interface = IServiceInternetInfosDiverses::IID,
      .Table = &Actualites,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &ImposerAuteurDuModele<TypeInternetInfosDiverses>},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .Avant = &ImposerAuteurDuModele<TypeInternetInfosDiverses>},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     Champ(u"ModifierEnumere", u"NumeroEnumere"),
                     Champ(u"ModifierTitre"),
                     Champ(u"ModifierTitreQuestion"),
                     Champ(u"ModifierTexteQuestion"),
                     Champ(u"ModifierSignataire"),
                     Champ(u"ModifierGenreReponse"),
                     Champ(u"ModifierDateDePublicationDebut"),
                     Champ(u"ModifierDateDePublicationFin"),
                     Champ(u"ModifierInfoPubliee"),
                     Champ(u"ModifierTailleReponse"),
                     Champ(u"ModifierCategorieActualite", u"NumeroCategorie"),
                     Champ(u"ModifierListePublics"),
                     {.Methode = u"ModifierNumeroIndividu",
                      .Genre = Modification,
                      .Remplacer = &ModifierAuteur<TypeInternetInfosDiverses>},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerDependancesActualite}},
      .Liens = {{u"Creer", u"ANumeroCategorie", &Categories, TypeControleLien::Existant},
                {u"Creer", u"ANumeroEnumere", &Enumeres, TypeControleLien::ZeroOuExistant},
                {u"ModifierEnumere", u"ANumeroEnumere", &Enumeres,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierCategorieActualite", u"ANumeroCategorie", &Categories,
                 TypeControleLien::Existant}},
      .LiensGenre = {{u"Creer", u"ANumeroIndividu", u"AGenreIndividu", KAuteur},
                     {u"ModifierNumeroIndividu", u"ANumeroIndividu", u"AGenreIndividu", KAuteur}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetInfosDiverses);

// Declares the answers with the same getters as the items, so an answer's parents are checked
// against the items' and pupils' tables.
const TDeclarationService& DeclarationServiceInternetReponseQuest() {
  using enum TypeOperationDeclaree;
  using namespace service_internet_actualites;
  // An answer's item and pupil are settled by Creer, which requires both to exist; none of the
  // setters below touches these two numbers. The deletions carry no hook, so they take the answer
  // alone.
  static const TDeclarationService d{
      .Nom = u"TServiceInternetReponseQuest",
      .Interface = IServiceInternetReponseQuest::IID,
      .Table = &Reponses,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     Champ(u"ModifierTexteReponse"),
                     Champ(u"ModifierReponseSurInternet"),
                     Champ(u"ModifierReponseEnumere"),
                     Champ(u"ModifierDateReponse"),
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroInternetInfosDiverses", &Actualites,
                 TypeControleLien::Existant},
                {u"Creer", u"ANumeroEleve", &ElevesReponses, TypeControleLien::Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetReponseQuest);

}  // namespace tessaron
