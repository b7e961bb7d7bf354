// The verifiers of the web publication: news and their questionnaires,
// agenda events, audiences, menus, timetable publication and web users'
// statistics. Their only rules drop the ghost audiences, run alone by the
// version patchers.
#include "database/VerificateurTable.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/base/TablesDesGenres.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/verification/CorrecteurValeurIndividu.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks the rows that link news and events to their audiences, and declares the reference rules
// of the web publication tables. Two templates do the lookups, one for the published item and one
// for the audience member, and the four verifier classes turn a failed lookup into an error. These
// classes are not part of the table declarations at the end: they are paired in named rules, which
// find the declaration by name when they run and correct the table with just those two checks.
TS_RESOURCESTRING(RS_NumeroInternetActualiteIncorrect, u"NumeroInternetActualite incorrect");
TS_RESOURCESTRING(RS_NumeroInternetEvenementIncorrect, u"NumeroInternetEvenement incorrect");
TS_RESOURCESTRING(RS_NumeroPublicIncorrect, u"NumeroPublic incorrect");

namespace verification_internet {

// The news or event an audience names exists.
template <class TR, uint32_t TR::*AChamp>
bool ArticleExiste(TXiClientServeur_* ATable, TXiClientServeur_* ACible, uint32_t n) {
  // AChamp is a member pointer fixed at compile time, so one body serves both relation types.
  // ATable must hold records of type TR, since the cast is unchecked.
  const auto* r = static_cast<const TR*>(ATable->Enregistrement(n));
  // A missing record or target table counts as existing: a false result becomes an error whose
  // correction is a deletion, so what cannot be judged must pass.
  return !r || !ACible || ACible->ArticleExiste(r->*AChamp);
}

// The member an audience names exists in the table of its kind; a kind
// without table passes.
template <class TR>
bool PublicExiste(TBaseXiSco* ABase, TXiClientServeur_* ATable, uint32_t n) {
  const auto* r = static_cast<const TR*>(ATable->Enregistrement(n));
  // Without the base or its table of kinds there is no way to choose a target table, so the
  // audience passes.
  if (!r || !ABase || !ABase->GenresAssoc()) return true;
  // NumeroPublic has no meaning without GenrePublic: the same number 12 is looked up in one table
  // for a class and in another for a teacher.
  TXiClientServeur_* t = TableDuGenreInternetPublic(*ABase->GenresAssoc(), r->GenrePublic);
  return !t || t->ArticleExiste(r->NumeroPublic);
}

// Tests the news end of the relation; the audience end has its own class, so each failure carries
// its own message.
class TVerificateurInternetActualiteDInternetRelationActualitePublic_
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurInternetActualiteDInternetRelationActualitePublic_,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!ArticleExiste<TypeInternetRelationActualitePublic,
                       &TypeInternetRelationActualitePublic::NumeroInternetActualite>(
            FXiObj, FBaseSco ? FBaseSco->XiInternetInfosDiverses() : nullptr, n))
      AErreur = GenerationErreurStandard(Charger(RS_NumeroInternetActualiteIncorrect), n);
  }
};

// Every kind of a news audience is tested.
class TVerificateurPublicDInternetRelationActualitePublic_
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurPublicDInternetRelationActualitePublic_,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!PublicExiste<TypeInternetRelationActualitePublic>(FBaseSco, FXiObj, n))
      AErreur = GenerationErreurStandard(Charger(RS_NumeroPublicIncorrect), n);
  }
};

// Same test as for the news, but against the events table. A null FBaseSco gives a null target,
// which ArticleExiste lets pass.
class TVerificateurInternetEvenementDInternetRelationEvenementPublic_
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurInternetEvenementDInternetRelationEvenementPublic_,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!ArticleExiste<TypeInternetRelationEvenementPublic,
                       &TypeInternetRelationEvenementPublic::NumeroInternetEvenement>(
            FXiObj, FBaseSco ? FBaseSco->XiInternetEvenement() : nullptr, n))
      AErreur = GenerationErreurStandard(Charger(RS_NumeroInternetEvenementIncorrect), n);
  }
};

// An event's audiences of parents, pupils and internship masters are not
// tested.
class TVerificateurPublicDInternetRelationEvenementPublic_
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurPublicDInternetRelationEvenementPublic_,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The record is read here as well as in PublicExiste, because its kind decides whether the
    // lookup is made at all.
    const auto* r =
        static_cast<const TypeInternetRelationEvenementPublic*>(FXiObj->Enregistrement(n));
    if (!r) return;
    // This is a list of kinds to test, not of kinds to skip, so a kind added later passes untested
    // until it is named here. A class numbered 12 that is absent from its table gives an error,
    // while a kind outside the list returns with AErreur empty whatever its number.
    switch (r->GenrePublic) {
      case InternetPublic_Classe:
      case InternetPublic_Groupe:
      case InternetPublic_Professeur:
      case InternetPublic_Inspecteur:
      case InternetPublic_Personnel:
        break;
      default:
        return;
    }
    if (!PublicExiste<TypeInternetRelationEvenementPublic>(FBaseSco, FXiObj, n))
      AErreur = GenerationErreurStandard(Charger(RS_NumeroPublicIncorrect), n);
  }
};

// The two checks run alone on the table of AVerificateur, correcting.
template <class TV1, class TV2>
TypeExecutionRegleVerification SupprimerArticlesFantomes(const char16_t* AVerificateur) {
  // The lambda keeps the pointer and not a copy of the text, so AVerificateur must outlive the
  // rule; the string literals passed below do.
  return [AVerificateur](TBaseXiSco* ABase, IPtr<IErreur>& AErreurs) {
    // Looked up when the rule runs and not when it is registered: the rule objects are built
    // during static initialisation, when the declarations further down may not be registered yet.
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    TXiClientServeur_* t = d ? TableDeclaree(ABase, d->Table) : nullptr;
    // t is null both for an unknown verifier name and for a table that is not found. Throwing
    // keeps a mistyped name from passing as a run that found nothing to correct, and it guarantees
    // that d can be dereferenced below.
    if (!t) throw EInvalidOperation(UString(AVerificateur));
    // The table verifier is created for this run alone and receives TV1 before TV2: the published
    // item is given first, then the audience.
    TVerificateurTable::CorrigerUnitaireAvec(Nouveau<TVerificateurTableSco>(ABase, t, *d, false),
                                             {CreerNonCompte<TV1>(), CreerNonCompte<TV2>()},
                                             AErreurs);
  };
}

// Building this object registers the rule. The verifier name is written twice, once as the
// registration key and once for the lookup inside the lambda, and both must stay equal to the
// declared name.
const TInscriptionRegleVerification KFantomesActualites{
    u"TVerificateurInternetRelationActualitePublic", u"SupprimerArticlesFantomes",
    SupprimerArticlesFantomes<TVerificateurInternetActualiteDInternetRelationActualitePublic_,
                              TVerificateurPublicDInternetRelationActualitePublic_>(
        u"TVerificateurInternetRelationActualitePublic")};
// Pairs the event checks, so the kinds that the event audience test skips are not corrected by
// this rule either.
const TInscriptionRegleVerification KFantomesEvenements{
    u"TVerificateurInternetRelationEvenementPublic", u"SupprimerArticlesFantomes",
    SupprimerArticlesFantomes<TVerificateurInternetEvenementDInternetRelationEvenementPublic_,
                              TVerificateurPublicDInternetRelationEvenementPublic_>(
        u"TVerificateurInternetRelationEvenementPublic")};

}  // namespace verification_internet

namespace {

// Both ends are declared with Suppression, since a link that has lost either end no longer links
// anything.
TS_VERIFICATEUR_REFERENCES(InternetRelationActualitePublic, Suppression(u"NumeroInternetActualite"),
                           Suppression(u"NumeroPublic"));
TS_VERIFICATEUR_REFERENCES(InternetRelationEvenementPublic, Suppression(u"NumeroInternetEvenement"),
                           Suppression(u"NumeroPublic"));
// Events and news share this one corrector for NumeroIndividu, so changing it affects both tables.
constexpr auto KAuteur = &CorrecteurValeurIndividu<KTextesValeurIndividuArticle>;
TS_VERIFICATEUR_REFERENCES(InternetEvenement, CorrecteurPropre(u"NumeroIndividu", KAuteur),
                           Suppression(u"NumeroRessourceAgenda"));
// Three treatments in one table: a lost category falls under Suppression, a lost NumeroEnumere
// under Modification, and a lost individual under the shared corrector.
TS_VERIFICATEUR_REFERENCES(InternetInfosDiverses, Suppression(u"NumeroCategorie"),
                           Modification(u"NumeroEnumere"),
                           CorrecteurPropre(u"NumeroIndividu", KAuteur));
TS_VERIFICATEUR_REFERENCES(InternetListeReponse, Suppression(u"NumeroEnumere"));
TS_VERIFICATEUR_REFERENCES(InternetRelationRepasAliment, Suppression(u"NumeroInternetRepas"),
                           Suppression(u"NumeroInternetAliment"));
// An answer needs both its questionnaire and its pupil, hence Suppression on each.
TS_VERIFICATEUR_REFERENCES(InternetReponseQuest, Suppression(u"NumeroInternetInfosDiverses"),
                           Suppression(u"NumeroEleve"));
TS_VERIFICATEUR_REFERENCES(Publication, Suppression(u"NumeroRessource"),
                           Suppression(u"NumeroCalendrier"));
TS_VERIFICATEUR_REFERENCES(PublicationSurInternet, Suppression(u"IdentPere"));
TS_VERIFICATEUR_REFERENCES(StatsUtilisateurInternet, Suppression(u"NumeroUtilisateur"));

}  // namespace

}  // namespace tessaron
