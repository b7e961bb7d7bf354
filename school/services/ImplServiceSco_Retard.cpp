// The pupils' lateness service (IServiceRetard). A lateness takes its
// letter and SMS models from its motive (the SMS one only when the family
// can receive one) and opens its follow-up; the grid entry for a set of
// pupils at one place creates, changes or, entered again unchanged, removes
// their lateness; the parents' motive only fills a lateness still
// unexplained. A deleted lateness takes its dossier elements (and a dossier
// it leaves empty), follow-ups and convocation events with it. A teacher's
// connection records in its own name only. Main thread only.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/SaisieGrilleAbsence.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/SuppressionEvenementVS.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/services/Discipline.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_retard {

// Runs the lateness service as declared operations with hooks around them, plus a class for the
// grid entry and two bulk clean-ups. Creations and changes on a whole record pass through a
// preparing hook that settles the teacher, and a creation is followed by a hook that opens the
// follow-up. The methods of the class write nothing to the table themselves: they call the service
// again, so the same hooks apply to what they create, change or delete. The replacing hooks, by
// contrast, read a record, alter it and write it straight to the table.
constexpr auto& Retards = TableSco<&TBaseXiSco::XiRetard>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Motifs = TableSco<&TBaseXiSco::XiMotifRetard>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& LettresTypes = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;
constexpr auto& Punitions = TableSco<&TBaseXiSco::XiPunition>;

// Used by the class below to re-enter the declared operations; calling the table instead would
// skip the follow-up on creation and the clean-up on deletion.
IPtr<IServiceRetard> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceRetard>(B);
}
// Only for hooks of operations that carry a record, as the cast is unchecked. It yields a
// reference, so what a preparing hook assigns is what the operation goes on with.
TypeRetard& Retard(TAppelDeclare& a) {
  return *static_cast<TypeRetard*>(a.Enregistrement);
}
// Gives a working copy: changes to it reach the table only through a later Modifier.
TypeRetard Lire(TBaseXiSco* B, uint32_t n) {
  TypeRetard r;
  B->XiRetard()->LireExistant(n, r);
  return r;
}

// 0 stands for the motive yet to be given, which the table requires at least.
uint32_t MotifOuNonConnu(TBaseXiSco* B, uint32_t AMotif) {
  return AMotif ? AMotif : B->XiMotifRetard()->GetNumeroMotifNonEncoreConnu();
}

// The models of motive AMotif on r.
void AppliquerModelesMotif(TBaseXiSco* B, TypeRetard& r, uint32_t AMotif) {
  // Expects r.NumeroEleve to be set already, since the SMS test looks at that pupil's family.
  // AMotif should be a real motive, which is why creation replaces 0 beforehand.
  const TXiMotifRetard* m = B->XiMotifRetard();
  r.NumeroLettreType = m->GetNumeroLettreType(AMotif);
  // When the family cannot be reached by SMS the field is left as it was, not cleared, so a
  // changed lateness keeps its earlier SMS model.
  if (FamilleJoignableParSMS(B, r.NumeroEleve)) r.NumeroSMSType = m->GetNumeroSMSType(AMotif);
  // The due date follows from the letter just chosen: a motive with letter model 7 gives 1.0, a
  // motive without a letter gives 0.0. Any due date set before is overwritten.
  r.DateEcheance = TDateTime(r.NumeroLettreType != 0 ? 1.0 : 0.0);
}

// The follow-up every new lateness opens, in the creating level.
void OuvrirSuivi(TAppelDeclare& a) {
  // Without a record number there is nothing for the follow-up to point to.
  if (a.Numero == 0) return;
  TBaseXiSco* B = a.Base;
  TypeSuiviAbsenceRetard s;
  // The defaults come first because they fill the whole record; the two assignments after them
  // would otherwise be lost.
  B->XiSuiviAbsenceRetard()->ValeursParDefaut(s);
  // Genre and number go together: the follow-up table serves absences and latenesses, so the
  // number alone would not identify the element. AvantSuppression looks them up by the same pair.
  s.GenreAbsenceRetard = GAR_Retard;
  s.NumeroElement = a.Numero;
  uint32_t LCree = 0;
  ServiceRequis<IServiceSuiviAbsenceRetard>(B)->Creer(s, LCree);
}

// The caller's record loses its punishment too.
void PreparerCreationSurModele(TAppelDeclare& a) {
  // Unlike PreparerCreation, this takes the motive, models and due date as the record gives them;
  // only the punishment and the teacher are settled here.
  TBaseXiSco* B = a.Base;
  TypeRetard& r = Retard(a);
  r.NumeroPunition = 0;
  // The parameter is looked up by the name ARetard, the one the links declare for CreerSurModele,
  // and may come back null.
  if (void* p = a.Parametre(u"ARetard")) static_cast<TypeRetard*>(p)->NumeroPunition = 0;
  r.NumeroProfesseur = ProfesseurDisciplineAutorise(B, r.NumeroProfesseur);
}

void PreparerCreation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeRetard& r = Retard(a);
  // The place is tested before any field of the record is altered.
  ControlerPlaceDansLAnnee(B, r.Place);
  r.NumeroProfesseur = ProfesseurDisciplineAutorise(B, r.NumeroProfesseur);
  // Has to precede the models: with motive 0 given, they must come from the motive that is really
  // stored.
  r.NumeroMotif = MotifOuNonConnu(B, r.NumeroMotif);
  AppliquerModelesMotif(B, r, r.NumeroMotif);
  r.NumeroPunition = 0;
}

// Another teacher than the stored one only as ProfesseurDisciplineAutorise
// allows.
void PreparerModification(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeRetard& r = Retard(a);
  // The hook runs before the write, so Article still returns the stored teacher. With 12 stored, a
  // record naming 12 passes without a new test, while one naming 15 goes through
  // ProfesseurDisciplineAutorise.
  if (r.NumeroProfesseur != B->XiRetard()->Article(a.Numero).NumeroProfesseur)
    r.NumeroProfesseur = ProfesseurDisciplineAutorise(B, r.NumeroProfesseur);
}

// Serves both ModifierMotifRetard and each element of ModifierMotifTableau. It replaces the
// standard write, so it must call Modifier itself; the links require an existing motive, so 0
// needs no substitute here.
void ModifierMotifRetard(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t m = Parametre<uint32_t>(a, u"ANumeroMotif");
  TypeRetard r = Lire(B, a.Numero);
  r.NumeroMotif = m;
  // A new motive brings its own letter model and due date, replacing those chosen by hand earlier.
  AppliquerModelesMotif(B, r, m);
  B->XiRetard()->Modifier(a.Numero, r);
}

// Only an unsettled lateness whose motive is yet to be given.
void ModifierMotifParent(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeRetard r = Lire(B, a.Numero);
  // A settled lateness, or one whose motive is already known, is left untouched: Ignorer is set
  // and the hook returns before any write.
  if (r.Regle || !B->XiMotifRetard()->EstMotifNonEncoreConnu(r.NumeroMotif)) {
    a.Ignorer = true;
    return;
  }
  // Only the parents' field is filled; NumeroMotif still holds the motive yet to be given, so the
  // parents can change their answer until the lateness is settled or explained.
  r.NumeroMotifParent = Parametre<uint32_t>(a, u"ANumeroMotifParent");
  B->XiRetard()->Modifier(a.Numero, r);
}

// The three mailing fields change in a single write. The due date is the caller's, not the one
// AppliquerModelesMotif would derive from the letter.
void ModifierPourPublipostage(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeRetard r = Lire(B, a.Numero);
  r.NumeroLettreType = Parametre<uint32_t>(a, u"ANumeroLettreType");
  r.DateEcheance = Parametre<TDateTime>(a, u"ADateEcheance");
  r.EnvoyerLettre = Parametre<bool>(a, u"AEnvoyerLettre");
  B->XiRetard()->Modifier(a.Numero, r);
}

// Everything here finds its rows through the lateness number, and runs before the record itself is
// deleted.
void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  SupprimerElementsEtDossiersVidesDeLEvenement(B, GE_Retard, a.Numero);
  const std::vector<uint32_t> LSuivis =
      B->XiSuiviAbsenceRetard()->ListerParElement(a.Numero, GAR_Retard);
  // With no follow-up the service is not asked for at all.
  if (!LSuivis.empty()) {
    // The array call reports failure in its result; raising it stops the deletion instead of
    // letting the lateness go while its follow-ups remain.
    LeverSiErreur(ServiceRequis<IServiceSuiviAbsenceRetard>(B)->SupprimerTableau(
        LSuivis, OOT_AnnulerSiErreur));
  }
  SupprimerConvocationsDeLEvenement(B, CVS_Retard, a.Numero);
  MettreAJourDocumentsDeLEvenement(B, GEVS_Retard, a.Numero);
}

// What one grid entry does to the pupils it treats, from the lateness each
// has at the place (0: none), in the pupils' order: the same entry again
// (every pupil with a lateness of that motive and length) removes them all;
// otherwise the missing ones are created and the differing ones changed.
struct TEffetSaisieRetard {
  // This list and the next are filled only when Suppressions is empty, so one entry never both
  // removes and creates.
  std::vector<uint32_t> Creations;     // pupils
  std::vector<uint32_t> Changements;   // lateness records
  std::vector<uint32_t> Suppressions;  // lateness records
};

// Decides without writing anything. AExistants[i] must belong to AEleves[i], and AMotif must be
// the resolved motive, since stored latenesses would not match a 0.
TEffetSaisieRetard EffetSaisieRetard(TXiRetard* t, std::span<const uint32_t> AEleves,
                                     std::span<const uint32_t> AExistants, uint32_t AMotif,
                                     uint32_t ADuree) {
  TEffetSaisieRetard e;
  // The test for 0 comes first so that the table is not read for a pupil without a lateness.
  const auto Identique = [&](uint32_t x) {
    return x != 0 && t->GetNumeroMotif(x) == AMotif && t->GetDuree(x) == ADuree;
  };
  // Pupils 4 and 9 have latenesses 31 and 32, both of motive 5 and length 10: entering 5 and 10
  // again removes 31 and 32. The emptiness test is there because all_of is true on an empty range.
  if (!AExistants.empty() && std::all_of(AExistants.begin(), AExistants.end(), Identique)) {
    e.Suppressions.assign(AExistants.begin(), AExistants.end());
    return e;
  }
  // Reached when at least one pupil differs. If 32 had length 15, only 32 would be changed; if
  // pupil 9 had no lateness, one would be created for 9. In both cases 31 already matches and is
  // left alone.
  for (size_t i = 0; i < AEleves.size(); ++i) {
    if (AExistants[i] == 0)
      e.Creations.push_back(AEleves[i]);
    else if (!Identique(AExistants[i]))
      e.Changements.push_back(AExistants[i]);
  }
  return e;
}

class TMethodesRetard : public TObjetInterfacable, public TNonApplicable_IServiceRetard {
 public:
  TS_CLASSE(TMethodesRetard, TObjetInterfacable)
  TS_INTERFACES(IServiceRetard)
  explicit TMethodesRetard(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Checks the arguments, reads the present state, works out the whole effect, then applies it in
  // one transaction. Its links name no control, unlike those of Creer, so motive and pupils are
  // verified in the body.
  void GererPourLesEleves(std::span<const uint32_t> ATableauEleves, uint32_t APlace,
                          uint32_t ANumeroMotif, uint32_t ADuree,
                          uint32_t ANumeroProfesseur) override {
    const uint32_t p = ProfesseurDisciplineAutorise(B, ANumeroProfesseur);
    TCustomXi::VerifierArticleExiste(B->XiMotifRetard(), ANumeroMotif, true);
    ControlerPlaceDansLAnnee(B, APlace);
    // Resolved after the check and before the comparison: creation stores the not-yet-known motive
    // for 0, so entering 0 twice must compare with that number to be recognised as the same entry.
    const uint32_t m = MotifOuNonConnu(B, ANumeroMotif);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The place is passed as both ends of the range, so the analysis covers just that one.
    TUtilitaireScoSaisieGrilleAbsenceEleve LAnalyse(B, ATableauEleves, TR_Retard, APlace, APlace);
    LAnalyse.Analyse();
    // Nothing has been written yet, so leaving without Valider loses nothing.
    if (!LAnalyse.DesElevesPeuventEtreTraites()) return;
    const std::vector<uint32_t> LEleves = LAnalyse.ElevesATraiter();
    TXiRetard* t = B->XiRetard();
    std::vector<uint32_t> LExistants;
    // One result is pushed per pupil, 0 included, which keeps LExistants aligned with LEleves as
    // EffetSaisieRetard requires.
    for (uint32_t e : LEleves) {
      TCustomXi::VerifierArticleExiste(B->XiEleve(), e, false);
      LExistants.push_back(t->TrouverParEleveEtPlace(e, APlace));
    }
    // The effect is complete before the first write, so no lateness created or removed below can
    // influence it.
    const TEffetSaisieRetard LEffet = EffetSaisieRetard(t, LEleves, LExistants, m, ADuree);
    IPtr<IServiceRetard> s = Service(B);
    if (!LEffet.Suppressions.empty()) {
      // A failed removal has to become an exception here, or the code would carry on to Valider.
      LeverSiErreur(s->SupprimerTableau(LEffet.Suppressions, OOT_AnnulerSiErreur));
    }
    // The rest of the record is kept as read, teacher included; PreparerModification therefore
    // sees the same teacher and does not test it again. The teacher p serves creations only.
    for (uint32_t x : LEffet.Changements) {
      TypeRetard r = Lire(B, x);
      r.NumeroMotif = m;
      r.Duree = ADuree;
      s->Modifier(x, r);
    }
    for (uint32_t e : LEffet.Creations) {
      uint32_t LCree = 0;
      // Goes through PreparerCreation and OuvrirSuivi, so each new lateness receives its models
      // and its follow-up.
      s->Creer(e, APlace, m, ADuree, p, LCree);
    }
    LPortee.Valider();
  }

  // In increasing number, each in a level of its own.
  void ConvertirSuivantJoursOuvresEtFeries() override {
    // In spite of the name no place is converted: a lateness whose place is not on a worked day is
    // deleted.
    TXiRetard* t = B->XiRetard();
    TRequetesPlaces* q = B->RequetesPlaces();
    std::vector<uint32_t> L = t->GetNumerosArticles();
    std::sort(L.begin(), L.end());
    IPtr<IServiceRetard> s = Service(B);
    for (uint32_t x : L) {
      // The list was taken beforehand, so existence is tested again at each turn, and first,
      // because the place can only be read from a record that is still there.
      if (!t->ArticleExiste(x) ||
          q->EstPlaceJourTravaille(static_cast<int32_t>(t->GetPlace(x)), true))
        continue;
      // Validated one by one: if a later deletion raises, the loop stops but the earlier ones
      // stand.
      TPorteeTransaction LUne(B, 0, TypeRepliTransaction::Tables);
      s->Supprimer(x);
      LUne.Valider();
    }
  }

  // Strictly before the same day a year ago, by signed place; the failed
  // ones journalled.
  void SupprimerTousLesRetardsEleveDePlusDUnAn() override {
    const int32_t LLimite = PlaceLimitePurge(B);
    // With no positive limit the purge does nothing at all.
    if (LLimite <= 0) return;
    TXiRetard* t = B->XiRetard();
    std::vector<uint32_t> L;
    // With a limit of 500, place 499 goes and 500 stays. The cast matters for places stored as
    // large unsigned values: 4294967295 reads as -1 and counts as earlier than the limit.
    for (uint32_t x : t->GetNumerosArticles())
      if (static_cast<int32_t>(t->GetPlace(x)) < LLimite) L.push_back(x);
    if (L.empty()) return;
    std::sort(L.begin(), L.end());
    // One failure does not hold back the others, and the result is handed on for the journal
    // rather than raised.
    JournaliserEchecsPurge(t, Service(B)->SupprimerTableau(L, OOT_ContinuerSiErreur),
                           u"IServiceRetard.SupprimerTousLesRetardsEleveDePlusDUnAn");
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_retard

const TDeclarationService& DeclarationServiceRetard() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_retard;
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  // The elements done before a failing one stay done, whatever the option.
  auto ChampTableau = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = true,
                              .GarderPrecedents = true};
  };
  // For operations whose hook does the whole write, hence no field name. ATableau sets both flags
  // together, giving these arrays the same keeping of earlier elements as ChampTableau.
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook, bool ATableau = false) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Tableau = ATableau,
                              .GarderPrecedents = ATableau,
                              .Remplacer = std::move(AHook)};
  };
  // Hooks and links must agree. Creer accepts motive 0 because PreparerCreation replaces it,
  // whereas the motive changes demand an existing one because their hooks use the number as it
  // stands. Both creations need OuvrirSuivi and both deletions AvantSuppression; a further variant
  // declared without them would leave latenesses without follow-up, or follow-ups without
  // lateness.
  static const TDeclarationService d{
      .Nom = u"TServiceRetard",
      .Interface = IServiceRetard::IID,
      .Table = &Retards,
      .Operations =
          {{.Methode = u"CreerSurModele",
            .Genre = CreationSurModele,
            .Avant = &PreparerCreationSurModele,
            .Apres = &OuvrirSuivi},
           {.Methode = u"Creer",
            .Genre = Creation,
            .Avant = &PreparerCreation,
            .Apres = &OuvrirSuivi},
           {.Methode = u"Modifier", .Genre = ModificationSurModele, .Avant = &PreparerModification},
           Champ(u"ModifierPlace", u"Place"),
           Champ(u"ModifierDuree", u"Duree"),
           Champ(u"ModifierReglement", u"Regle"),
           ChampTableau(u"ModifierReglementTableau", u"Regle"),
           Propre(u"ModifierMotifRetard", &ModifierMotifRetard),
           Propre(u"ModifierMotifTableau", &ModifierMotifRetard, true),
           Champ(u"ModifierLettreType", u"NumeroLettreType"),
           ChampTableau(u"ModifierLettreTypeTableau", u"NumeroLettreType"),
           Champ(u"ModifierLettreTypeEntreprise", u"NumeroLettreTypeEntreprise"),
           ChampTableau(u"ModifierLettreTypeEntrepriseTableau", u"NumeroLettreTypeEntreprise"),
           Champ(u"ModifierSMSType", u"NumeroSMSType"),
           ChampTableau(u"ModifierSMSTypeTableau", u"NumeroSMSType"),
           Champ(u"ModifierEnvoyerSMS", u"EnvoyerSMS"),
           ChampTableau(u"ModifierEnvoyerSMSTableau", u"EnvoyerSMS"),
           Champ(u"ModifierDateEcheance", u"DateEcheance"),
           ChampTableau(u"ModifierDateEcheanceTableau", u"DateEcheance"),
           Champ(u"ModifierEnvoyerLettre", u"EnvoyerLettre"),
           ChampTableau(u"ModifierEnvoyerLettreTableau", u"EnvoyerLettre"),
           Propre(u"ModifierPourPublipostage", &ModifierPourPublipostage),
           Champ(u"ModifierPunition", u"NumeroPunition"),
           ChampTableau(u"ModifierTableauPunitions", u"NumeroPunition"),
           Champ(u"ModifierJustification", u"Justification"),
           Propre(u"ModifierMotifParent", &ModifierMotifParent),
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .GarderPrecedents = true,
            .Avant = &AvantSuppression}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves, Existant},
                {u"Creer", u"ANumeroMotif", &Motifs, ZeroOuExistant},
                {u"Creer", u"ANumeroProfesseur", &Professeurs, ZeroOuExistant},
                {u"GererPourLesEleves", u"ATableauEleves.Elements", &Eleves},
                {u"GererPourLesEleves", u"ANumeroMotif", &Motifs},
                {u"GererPourLesEleves", u"ANumeroProfesseur", &Professeurs},
                {u"ModifierMotifRetard", u"ANumeroMotif", &Motifs, Existant},
                {u"ModifierMotifTableau", u"ANumeroMotif", &Motifs, Existant},
                {u"ModifierMotifParent", u"ANumeroMotifParent", &Motifs, Existant},
                {u"ModifierLettreType", u"ANumeroLettreType", &LettresTypes, ZeroOuExistant},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypes, ZeroOuExistant},
                {u"ModifierLettreTypeEntreprise", u"ANumeroLettreTypeEntreprise", &LettresTypes,
                 ZeroOuExistant},
                {u"ModifierLettreTypeEntrepriseTableau", u"ANumeroLettreTypeEntreprise",
                 &LettresTypes, ZeroOuExistant},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes, ZeroOuExistant},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypes, ZeroOuExistant},
                {u"ModifierPourPublipostage", u"ANumeroLettreType", &LettresTypes, ZeroOuExistant},
                {u"ModifierPunition", u"ANumeroPunition", &Punitions, ZeroOuExistant},
                {u"ModifierTableauPunitions", u"ANumeroPunition", &Punitions, ZeroOuExistant},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"ARetard",
                 .Table = &Retards,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"ARetard",
                 .Table = &Retards,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Supplies the methods that Operations does not declare: the grid entry, the removal on
        // days not worked and the yearly purge.
        return Nouveau<TMethodesRetard>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRetard);

}  // namespace tessaron
