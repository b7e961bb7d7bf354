// The verifiers of the class councils: each council published as an agenda
// event, the unavailable places of councils and of participants within
// their session (overlapping ones merged), the kinds of participants and
// convened people, and staff convened twice.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Texts with %d go through Format, while those ending in "numéro " are completed by AvecNumero. A
// text must match the way it is loaded, or the number is lost or misplaced.
TS_RESOURCESTRING(RS_ConseilSansEvenement,
                  u"Le conseil de classe numéro %d n'est pas référencé par un InternetEvenement");
TS_RESOURCESTRING(RS_ConseilInexistant, u"Article inexistant");
TS_RESOURCESTRING(RS_ConseilEvenementCree,
                  u"Un InternetEvenement a été créé pour le conseil de classe numéro %d");
// The space at the end matters: AvecNumero adds the digits straight after the text.
TS_RESOURCESTRING(RS_DebordementConseil,
                  u"Débordement de session dans indisponibiliteConseil numéro ");
TS_RESOURCESTRING(RS_DebordementParticipant,
                  u"Débordement de session dans IndisponibiliteParticipantConseil numéro ");
TS_RESOURCESTRING(RS_DoublonsConseil, u"Il y a des doublons dans l'indisponibiliteConseil numéro ");
TS_RESOURCESTRING(RS_DoublonsParticipant,
                  u"Il y a des doublons dans l'indisponibiliteParticipantConseil numéro ");
TS_RESOURCESTRING(RS_DoublonsConseilSupprimes,
                  u"Suppression des doublons pour l'indisponibilitéConseil numéro ");
TS_RESOURCESTRING(RS_DoublonsParticipantSupprimes,
                  u"Suppression des doublons pour l'indisponibilitéParticipantConseil numéro ");
TS_RESOURCESTRING(RS_GenreParticipantIncorrect,
                  u"GenreParticipant incorrect pour le IndisponibiliteParticipantConseil numéro ");
TS_RESOURCESTRING(RS_GenreConvoqueIncorrect,
                  u"GenreConvoque incorrect pour le ConvocationConseil numéro ");
TS_RESOURCESTRING(RS_PersonnelPresidentEtAutre,
                  u"Un personnel a ete ajoute dans le conseil en tant que president et en tant que "
                  u"autrepersonnel");

namespace verification_conseil {
namespace {

// Appends the number in decimal with no separator: "... indisponibiliteConseil numéro " and 12
// give "... indisponibiliteConseil numéro 12".
UString AvecNumero(const UString& ATexte, uint32_t ANumero) {
  return ATexte + U(std::to_string(ANumero));
}

// A council is published as an agenda event of kind council.
class TVerificateurExistenceInternetEvenement : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurExistenceInternetEvenement, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // A missing council is an error here, while the other verifiers below pass silently over a
    // missing record. Corriger repeats this test and then ends the work instead of creating an
    // event for nothing.
    if (!FBaseSco->XiConseilDeClasse()->ArticleExiste(ANumeroArticle)) {
      AErreur = GenerationErreurStandard(Charger(RS_ConseilInexistant), ANumeroArticle);
      return;
    }
    // The search takes the kind as well as the number, because NumeroRessourceAgenda is a bare
    // number: an event of another kind holding the same number must not count as the council's.
    if (!FBaseSco->XiInternetEvenement()
             ->ListerEvenementsDeRessource(ANumeroArticle, GIE_ConseilDeClasse)
             .empty())
      return;
    AErreur =
        GenerationErreurStandard(Format(RS_ConseilSansEvenement, {ANumeroArticle}), ANumeroArticle);
  }
  // Creates the missing event through the service. AErreur is filled after a success as well as
  // after a refusal, so a non-null AErreur on return does not mean that the repair failed; only
  // the text tells them apart.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!FBaseSco->XiConseilDeClasse()->ArticleExiste(ANumeroArticle)) {
      // No council means nothing to attach an event to, so the verification of this article is
      // told not to go on, and AErreur stays empty.
      AOptions.Continuer = false;
      return;
    }
    TypeInternetEvenement e;
    // The resource number and the kind are the two values Tester searches by. Without both, the
    // new event would not be found and the article would fail again.
    e.NumeroRessourceAgenda = ANumeroArticle;
    e.Genre = GIE_ConseilDeClasse;
    e.GenreIndividu = GIA_Administratif;
    e.Couleur = TXiInternetEvenement::CouleurParDefaut();
    e.SansHoraire = false;
    // The event is created but not marked as published; the rule only asks that it exists.
    e.Publie = false;
    try {
      // Needed for the call only; nothing reads the number afterwards.
      uint32_t LCree = 0;
      ServiceRequis<IServiceInternetEvenement>(FBaseXi)->CreerSurModele(e, LCree);
      AErreur = Nouveau<TErreur>(Format(RS_ConseilEvenementCree, {ANumeroArticle}));
    } catch (const Exception& E) {
      // Tested again: a creation refused every time ends at the cap.
      AErreur = Nouveau<TErreur>(E.Message());
    }
  }
};

// What the place and duplicate rules read of an unavailability.
struct TIndisponibilite {
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
};

// Councils' unavailabilities: grouped by council, within its session.
struct TIndisponibilitesConseil {
  using T = TypeIndisponibiliteConseil;
  // The two rule templates below take this structure as S and use it purely as a type: its members
  // are all static and no object is made. The texts are held as pointers, hence the
  // *S::Debordement in the templates.
  static constexpr const TChaineRessource* Debordement = &RS_DebordementConseil;
  static constexpr const TChaineRessource* Doublons = &RS_DoublonsConseil;
  static constexpr const TChaineRessource* Supprimes = &RS_DoublonsConseilSupprimes;
  static TXiIndisponibiliteConseil* Table(TBaseXiSco* B) { return B->XiIndisponibiliteConseil(); }
  // The record holds only its council, so the session is reached through the council's own record.
  static uint32_t Session(TBaseXiSco* B, const T& r) {
    return B->XiConseilDeClasse()->GetNumeroSession(r.NumeroConseil);
  }
  // The list can hold the starting record as well; the duplicate rule skips it by its number.
  static std::vector<uint32_t> Groupe(TBaseXiSco* B, const T& r) {
    return Table(B)->ListerIndisponibilitesDuConseil(r.NumeroConseil);
  }
  // Reading goes through the tables of TBaseXiSco, but changes go through the service obtained
  // from TBaseXi. The rules keep to that split, and a new S should too.
  static void ModifierPlaces(TBaseXi* B, uint32_t n, uint32_t d, uint32_t f) {
    ServiceRequis<IServiceIndisponibiliteConseil>(B)->ModifierPlaces(n, d, f);
  }
  static void SupprimerTableau(TBaseXi* B, const std::vector<uint32_t>& t) {
    ServiceRequis<IServiceIndisponibiliteConseil>(B)->SupprimerTableau(t, OOT_ContinuerSiErreur);
  }
};

// Participants' unavailabilities: grouped by participant, kind and session.
struct TIndisponibilitesParticipant {
  using T = TypeIndisponibiliteParticipantConseil;
  static constexpr const TChaineRessource* Debordement = &RS_DebordementParticipant;
  static constexpr const TChaineRessource* Doublons = &RS_DoublonsParticipant;
  static constexpr const TChaineRessource* Supprimes = &RS_DoublonsParticipantSupprimes;
  static TXiIndisponibiliteParticipantConseil* Table(TBaseXiSco* B) {
    return B->XiIndisponibiliteParticipantConseil();
  }
  // The session is stored in the record itself, so the base is not needed; the parameter stays
  // because the templates call Session in the same way for both structures.
  static uint32_t Session(TBaseXiSco*, const T& r) { return r.NumeroSession; }
  static std::vector<uint32_t> Groupe(TBaseXiSco* B, const T& r) {
    // The session belongs to the key because places are counted inside one session: places 2 to 4
    // of two sessions are not the same time. The kind is needed with the number to tell the
    // participant.
    return Table(B)->ListerIndisponibilitesDuParticipantDansSession(
        r.NumeroParticipant, r.GenreParticipant, r.NumeroSession);
  }
  static void ModifierPlaces(TBaseXi* B, uint32_t n, uint32_t d, uint32_t f) {
    ServiceRequis<IServiceIndisponibiliteParticipantConseil>(B)->ModifierPlaces(n, d, f);
  }
  static void SupprimerTableau(TBaseXi* B, const std::vector<uint32_t>& t) {
    ServiceRequis<IServiceIndisponibiliteParticipantConseil>(B)->SupprimerTableau(
        t, OOT_ContinuerSiErreur);
  }
};

// The places lie within the session: an end past it is brought back to
// its last place; any other fault deletes at the second attempt.
template <class S>
class TVerificateurPlacesDIndisponibilite : public TVerificationArticleScoCorrectionModification {
 public:
  // Keeps the session's number of places in FNbPlacesSession for CorrigerArticle, which does not
  // read it again. The two must therefore run on the same object and for the same article, this
  // one first.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const typename S::T* r = S::Table(FBaseSco)->TrouverArticle(ANumeroArticle);
    if (!r) return;
    const TypeSessionConseil* s =
        FBaseSco->XiSessionConseil()->TrouverArticle(S::Session(FBaseSco, *r));
    // With no session the count is 0. No unsigned end is below 0, so the test then fails for every
    // record, and CorrigerArticle leaves the record as it is.
    FNbPlacesSession = s ? s->PlacesDansSession : 0;
    // Places start at 0 and both ends are included: a session of 10 places allows 0 to 9. The
    // start needs no test against the count, since it is not above an end that is itself below it.
    if (r->PlaceFin >= r->PlaceDebut && r->PlaceFin < FNbPlacesSession) return;
    AErreur = GenerationErreurStandard(AvecNumero(Charger(*S::Debordement), ANumeroArticle),
                                       ANumeroArticle);
  }
  // Shortens only a range that starts inside the session and runs past its end. With 10 places, 7
  // to 12 becomes 7 to 9, while 11 to 12 and the reversed 5 to 3 are left unchanged. AArticle must
  // point to a record of type S::T, as the cast is not checked.
  void CorrigerArticle(void* AArticle) override {
    auto& r = *static_cast<typename S::T*>(AArticle);
    // PlaceDebut < FNbPlacesSession also proves that the count is at least 1, so the subtraction
    // below cannot wrap around.
    if (r.PlaceFin >= r.PlaceDebut && r.PlaceDebut < FNbPlacesSession &&
        r.PlaceFin >= FNbPlacesSession)
      r.PlaceFin = FNbPlacesSession - 1;
  }

 protected:
  // Set by Tester for each record it finds; a missing record leaves the value of the previous
  // article.
  uint32_t FNbPlacesSession = 0;
};

// The unavailabilities of a group that overlap or touch the article's are
// merged into it.
template <class S>
class TVerificateurDoublonIndisponibilite : public TVerificationArticleSco {
 public:
  // Collects the records to absorb and the range covering them all, and leaves both in the fields.
  // Corriger works from these without computing them again, so it has to follow a Tester on the
  // same article.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Cleared before the early return, so that an object used for several articles does not carry
    // over the numbers of the previous one.
    FTableauDisponibilites.clear();
    const typename S::T* r = S::Table(FBaseSco)->TrouverArticle(ANumeroArticle);
    if (!r) return;
    FPlaceDebutMin = r->PlaceDebut;
    FPlaceFinMax = r->PlaceFin;
    const std::vector<uint32_t> LGroupe = S::Groupe(FBaseSco, *r);
    // Repeats until a pass absorbs nothing, because a wider range can reach a record skipped
    // earlier. For an article at 5 to 6 and a group of 8 to 9 then 6 to 8, the first pass skips 8
    // to 9 and absorbs 6 to 8, giving 5 to 8; the second absorbs 8 to 9, giving 5 to 9. Each
    // further pass needs a new record, so the loop ends.
    for (bool LAjout = true; LAjout;) {
      LAjout = false;
      for (uint32_t n : LGroupe) {
        // The article itself must stay out of the set: Corriger deletes what the set holds and
        // keeps the article as the merged record.
        if (n == ANumeroArticle || FTableauDisponibilites.contains(n)) continue;
        const typename S::T& a = S::Table(FBaseSco)->Article(n);
        // Both ends are included, so sharing one place is enough: 3 to 5 and 5 to 7 merge. Ranges
        // that merely follow each other do not: 3 to 5 and 6 to 7 stay separate.
        if (a.PlaceDebut > FPlaceFinMax || a.PlaceFin < FPlaceDebutMin) continue;
        FTableauDisponibilites.insert(n);
        FPlaceDebutMin = std::min(FPlaceDebutMin, a.PlaceDebut);
        FPlaceFinMax = std::max(FPlaceFinMax, a.PlaceFin);
        LAjout = true;
      }
    }
    if (FTableauDisponibilites.empty()) return;
    AErreur =
        GenerationErreurStandard(AvecNumero(Charger(*S::Doublons), ANumeroArticle), ANumeroArticle);
  }
  // Merges the group into the article through the service, then reports it in AErreur. It relies
  // on the set and the two bounds left by Tester.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The merge is not tried again once the count of corrections is above 1: the set is emptied
    // and the verification interrupted, which keeps a group that still overlaps from being
    // corrected without end.
    if (AOptions.NbCorrections > 1) {
      FTableauDisponibilites.clear();
      AOptions.SetInterrompu(true);
      return;
    }
    // The article is widened before the others are deleted. If this call throws, the deletion is
    // not reached and the places are still held by their own records; in the opposite order they
    // would be lost.
    S::ModifierPlaces(FBaseXi, ANumeroArticle, FPlaceDebutMin, FPlaceFinMax);
    S::SupprimerTableau(FBaseXi, std::vector<uint32_t>(FTableauDisponibilites.begin(),
                                                       FTableauDisponibilites.end()));
    AErreur = Nouveau<TErreur>(AvecNumero(Charger(*S::Supprimes), ANumeroArticle));
  }

 protected:
  // Numbers of the records absorbed by the article, without its own. Being a set, it holds each
  // number once and gives a quick test for those already taken.
  std::set<uint32_t> FTableauDisponibilites;
  // With FPlaceFinMax, the range covering the article and the absorbed records. Before anything is
  // absorbed it is the article's own range.
  uint32_t FPlaceDebutMin = 0;
  uint32_t FPlaceFinMax = 0;
};

// All the logic is in the template; this class gives it the plain name that TS_CLASSE and the
// factory need. The three classes after it do the same.
class TVerificateurPlacesDeIndisponibiliteConseil
    : public TVerificateurPlacesDIndisponibilite<TIndisponibilitesConseil> {
 public:
  TS_CLASSE(TVerificateurPlacesDeIndisponibiliteConseil,
            TVerificationArticleScoCorrectionModification)
};
class TVerificateurPlacesDeIndisponibiliteParticipantConseil
    : public TVerificateurPlacesDIndisponibilite<TIndisponibilitesParticipant> {
 public:
  TS_CLASSE(TVerificateurPlacesDeIndisponibiliteParticipantConseil,
            TVerificationArticleScoCorrectionModification)
};
class TVerificateurDoublonIndisponibiliteConseil
    : public TVerificateurDoublonIndisponibilite<TIndisponibilitesConseil> {
 public:
  TS_CLASSE(TVerificateurDoublonIndisponibiliteConseil, TVerificationArticleSco)
};
// Ranges are merged only within one participant, kind and session, as set by Groupe; two
// participants absent at the same places remain two records.
class TVerificateurDoublonIndisponibiliteParticipantConseil
    : public TVerificateurDoublonIndisponibilite<TIndisponibilitesParticipant> {
 public:
  TS_CLASSE(TVerificateurDoublonIndisponibiliteParticipantConseil, TVerificationArticleSco)
};

class TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeIndisponibiliteParticipantConseil* r =
        FBaseSco->XiIndisponibiliteParticipantConseil()->TrouverArticle(ANumeroArticle);
    // Accepts every value up to PC_Personnel, so the test depends on the order of the enumeration:
    // a kind added after PC_Personnel would be reported until this bound is moved.
    if (!r || r->GenreParticipant <= PC_Personnel) return;
    AErreur = GenerationErreurStandard(
        AvecNumero(Charger(RS_GenreParticipantIncorrect), ANumeroArticle), ANumeroArticle);
  }
};

class TVerificateurGenreParticipantDeConvocationConseil
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurGenreParticipantDeConvocationConseil,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeConvocationConseil* r =
        FBaseSco->XiConvocationConseil()->TrouverArticle(ANumeroArticle);
    // The same kind of bound, here with GCC_AutrePersonnel as the highest value accepted.
    if (!r || r->GenreConvoque <= GCC_AutrePersonnel) return;
    AErreur = GenerationErreurStandard(
        AvecNumero(Charger(RS_GenreConvoqueIncorrect), ANumeroArticle), ANumeroArticle);
  }
};

// Staff convened as president is not convened as other staff too.
class TVerificateurConvocationDePersonnell : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurConvocationDePersonnell, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiConvocationConseil* t = FBaseSco->XiConvocationConseil();
    const TypeConvocationConseil* r = t->TrouverArticle(ANumeroArticle);
    // Only the record of other staff can fail, so the president's one is kept. Person 8 convened
    // to council 3 in both roles is reported once, on the other staff record; as other staff of
    // council 4, the same person passes. ChercherConvocation gives 0 when there is no such
    // convocation.
    if (!r || r->GenreConvoque != GCC_AutrePersonnel ||
        t->ChercherConvocation(GCC_President, r->NumeroConvoque, r->NumeroConseil) == 0)
      return;
    AErreur = GenerationErreurStandard(
        AvecNumero(Charger(RS_PersonnelPresidentEtAutre), ANumeroArticle), ANumeroArticle);
  }
};

// Passed by address to the correction of NumeroPeriodeNotation, so the period is looked up in the
// base at hand when the function is called, and not when the declaration is built.
uint32_t PeriodeAnnee(TBaseXiSco* ABase) {
  return ABase->XiPeriodeNotation()->GetNumeroStd(5);
}

// Gives the factories of all these verifiers one pointer type, so that a declaration can list them
// side by side.
template <class T>
constexpr TFabriqueVerification VC = &FabriquerVerification<T>;

}  // namespace
}  // namespace verification_conseil

namespace {

using namespace verification_conseil;

const TDeclarationVerificateur& VerificateurConseilDeClasse() {
  static const TDeclarationVerificateur d{
      u"TVerificateurConseilDeClasse",
      u"TXiConseilDeClasse",
      {Suppression(u"NumeroSession"), Suppression(u"NumeroCours")},
      {VC<TVerificateurExistenceInternetEvenement>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurConseilDeClasse);

const TDeclarationVerificateur& VerificateurIndisponibiliteConseil() {
  // The place rule is listed before the duplicate rule, so that ends are cut to the session before
  // ranges are joined. With 10 places, 7 to 12 and 8 to 9 become 7 to 9 and 8 to 9, then a single
  // 7 to 9; joined first, they would give 7 to 12.
  static const TDeclarationVerificateur d{u"TVerificateurIndisponibiliteConseil",
                                          u"TXiIndisponibiliteConseil",
                                          {Suppression(u"NumeroConseil")},
                                          {VC<TVerificateurPlacesDeIndisponibiliteConseil>,
                                           VC<TVerificateurDoublonIndisponibiliteConseil>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurIndisponibiliteConseil);

const TDeclarationVerificateur& VerificateurIndisponibiliteParticipantConseil() {
  // The kind is checked first because the duplicate rule uses it to find the group; then come the
  // places and the duplicates, in the same order as for the councils.
  static const TDeclarationVerificateur d{
      u"TVerificateurIndisponibiliteParticipantConseil",
      u"TXiIndisponibiliteParticipantConseil",
      {Suppression(u"NumeroSession"), Suppression(u"NumeroParticipant")},
      {VC<TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil>,
       VC<TVerificateurPlacesDeIndisponibiliteParticipantConseil>,
       VC<TVerificateurDoublonIndisponibiliteParticipantConseil>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurIndisponibiliteParticipantConseil);

const TDeclarationVerificateur& VerificateurConvocationConseil() {
  // The range of the kind comes before the rule on staff convened twice, which compares that kind
  // with two of its values.
  static const TDeclarationVerificateur d{
      u"TVerificateurConvocationConseil",
      u"TXiConvocationConseil",
      {Suppression(u"NumeroConseil"), Suppression(u"NumeroConvoque")},
      {VC<TVerificateurGenreParticipantDeConvocationConseil>,
       VC<TVerificateurConvocationDePersonnell>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurConvocationConseil);

const TDeclarationVerificateur& VerificateurSessionConseil() {
  // The rule list is empty: only the period's reference is handled, with PeriodeAnnee as the
  // source of the new number.
  static const TDeclarationVerificateur d{u"TVerificateurSessionConseil",
                                          u"TXiSessionConseil",
                                          {Modification(u"NumeroPeriodeNotation", &PeriodeAnnee)},
                                          {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurSessionConseil);

const TDeclarationVerificateur& VerificateurRelationConseilCoursMaintenu() {
  // A plain link between a council and a course: both ends are declared with Suppression, as the
  // record says nothing without either of them.
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationConseilCoursMaintenu",
      u"TXiRelationConseilCoursMaintenu",
      {Suppression(u"NumeroConseil"), Suppression(u"NumeroCoursMaintenu")},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationConseilCoursMaintenu);

// The place rule, then the duplicate rule, over the councils'
// unavailabilities.
const TInscriptionRegleVerification KPlacesEtDoublonIndisponibiliteConseil{
    u"TVerificateurIndisponibiliteConseil", u"VerifierPlacesEtDoublonIndisponibiliteConseil",
    [](TBaseXiSco* ABase, IPtr<IErreur>& AErreurs) {
      // Takes the declaration from its function, so the table's name is written in one place, and
      // the static inside is built even if this is the first use.
      const TDeclarationVerificateur& d = VerificateurIndisponibiliteConseil();
      TXiClientServeur_* t = TableDeclaree(ABase, d.Table);
      // Without the table there is nothing to run, and AErreurs is left as it was received.
      if (!t) return;
      // The two verifiers are named here again, apart from the list in d, so a change of order or
      // a new rule there has to be repeated here if it should apply to this run too.
      TVerificateurTable::CorrigerUnitaireAvec(
          Nouveau<TVerificateurTableSco>(ABase, t, d, false),
          {CreerNonCompte<TVerificateurPlacesDeIndisponibiliteConseil>(),
           CreerNonCompte<TVerificateurDoublonIndisponibiliteConseil>()},
          AErreurs);
    }};

}  // namespace

}  // namespace tessaron
