/*
 * Changes, splits and merges timetable courses, answering with refusals listed by position in the
 * caller's list. Changes limited to some weeks go through AppliquerModification, which takes a row
 * of function pointers, splits the course when needed, historises it, writes father and sons, then
 * asks for compaction. Changes of whole courses write the records directly, several of them
 * through CollecterAvecFils, which adds the sons. Compaction passes through VerrouillerCompactage,
 * where a shared counter can hold it back, and then through Compacter. DeclarerProxies ties the
 * record numbers in the parameters of both service interfaces to their tables.
 */
#include "school/courses/ImplServiceSco_CoursDirect.h"

#include <algorithm>
#include <utility>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompactageCours.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ProxyServiceCoursTransactionnel.h"
#include "school/base/ServicesInscrits.h"
#include "school/engine/TableauDomaine.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCours.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_DomaineFractionnementIncomplet,
                  u"Le domaine de fractionnement est incomplet.");
TS_RESOURCESTRING(RS_SensCompactageInvalide, u"Sens de verrouillage du compactage invalide : %d");
TS_RESOURCESTRING(RS_SemaineAppelInvalide, u"Semaine hors du domaine d'appel : %d");

// Both placed states count: Impose, which the lock operations set for VerrouilleMemePlace, and
// Pose, which they set for any other lock value.
bool CoursEstPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// A range test on the enumeration, so it depends on the declaration order of TypeStatutCours: a
// status inserted between the two bounds becomes a direct substitute here and changes what
// Compacter does with it.
bool StatutDeSubstitutDirect(TypeStatutCours AStatut) {
  return AStatut >= TypeStatutCours::EnseignementRemplacement &&
         AStatut <= TypeStatutCours::EnseignementHistorique;
}

// The effect date used by the changes whose signature carries none. Apart from PermetAction it
// keeps its default values.
TypeDateEffet DateEffetVideDirect() {
  TypeDateEffet d;
  d.PermetAction = true;
  return d;
}

// The weeks chosen as the bits of one value, and back.
uint32_t ValeurDeChoixSemaine(const TypeChoixSemaine& AChoix) {
  // Bit k stands for the enumerator of value k, so a choice holding only the value 1 gives 2 and a
  // choice holding both gives 3. The choice has to fit in a uint32_t because that is the one
  // argument type a row of TypeOperationModification accepts; ChoixSemaineDeValeur unpacks it with
  // the same bit order, and the two must change together.
  uint32_t v = 0;
  for (int k = 0; k <= 1; ++k)
    if (AChoix.Contient(static_cast<TypeSemaineFrequence>(k))) v |= 1u << k;
  return v;
}
TypeChoixSemaine ChoixSemaineDeValeur(uint32_t AValeur) {
  TypeChoixSemaine r;
  // Bits above the second are ignored, so 3 gives both weeks, and 4 gives an empty choice just as
  // 0 does.
  for (int k = 0; k <= 1; ++k)
    if (AValeur & (1u << k)) r.Inclure(static_cast<TypeSemaineFrequence>(k));
  return r;
}

// What the list of VerrouillerCompactage asks for.
enum class TypeChoixCompactage { CoursDonnes, TousNormaux, TousNormauxEtSubstituts };

// Tells the three requests apart by the zeros at the head of the list. {0, 0} asks for all normal
// courses and the substitutes, {0} or any other list starting with 0 asks for all normal courses,
// and everything else, the empty list included, is a plain list of courses. The two-zero test has
// to come first, since {0, 0} also satisfies the second one.
TypeChoixCompactage DecoderChoixCompactage(std::span<const uint32_t> ACours) {
  if (ACours.size() == 2 && ACours[0] == 0 && ACours[1] == 0)
    return TypeChoixCompactage::TousNormauxEtSubstituts;
  if (!ACours.empty() && ACours[0] == 0) return TypeChoixCompactage::TousNormaux;
  return TypeChoixCompactage::CoursDonnes;
}

// The number of a calendar, passing "every calendar" untranslated: the
// serialiser of RemplacerCalendrier's ACalendrierInitial.
class TSerialisateurCalendrierOuTous : public TSerialisateurNumeroArticle {
 public:
  TS_CLASSE(TSerialisateurCalendrierOuTous, TSerialisateurNumeroArticle)
  // Empty, to be read from a formatter (a client's copy of the description).
  explicit TSerialisateurCalendrierOuTous(bool = true) {}
  explicit TSerialisateurCalendrierOuTous(TXiClientServeur_* ATable)
      : TSerialisateurNumeroArticle(ATable) {}
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override {
    // The marker is written as it stands because it names no record of the calendar table. Every
    // other value, 0 included, goes through the inherited conversion.
    if (LireValeur(AConteneur) == TServiceCoursDirect::KTousCalendriers) {
      AFormateur->EcrireCardinal(TServiceCoursDirect::KTousCalendriers);
      return;
    }
    TSerialisateurNumeroArticle::ConteneurVersFormateur(AConteneur, AFormateur, ASurPlace);
  }
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool) override {
    uint32_t v = 0;
    // The read reports failure by returning -1; raising here keeps the initial 0 of v from being
    // taken for a real argument.
    if (AFormateur->LireCardinal(v) == -1) throw EReadError(u"Lecture du calendrier impossible");
    // The marker and 0 pass unchanged, mirroring the writing side. Any other value is an
    // identifier received from the other end and is turned into the number of an existing record
    // of the table.
    EcrireValeur(AConteneur, v == TServiceCoursDirect::KTousCalendriers || v == 0
                                 ? v
                                 : Table()->GetNumeroParIdentExistant(v));
  }
};
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurCalendrierOuTous);

}  // namespace

// One row of the table of changes over weeks.
struct TypeOperationModification {
  // Refuses the course (ACours, ARecord) on the weeks W; none: accepted.
  bool (*Refuse)(TBaseXiSco* ABase, uint32_t ACours, const TypeCours& ARecord, const TypeDomaine& W,
                 uint32_t AValeur);
  // Changes the record; whether something changed.
  bool (*Modifier)(TBaseXiSco* ABase, TypeCours& ARecord, bool AFils, uint32_t AValeur);
  // The table AValeur must belong to (none: not checked), 0 passing with
  // AZeroAutorise.
  TCustomXi* (*TableArgument)(TBaseXiSco* ABase);
  bool ZeroAutorise;
};

namespace {

// Only switching co-teaching on can be refused. A value of 0 is accepted without asking the query,
// so the setting can always be removed, whatever the weeks.
bool RefusCoEnseignement(TBaseXiSco* B, uint32_t c, const TypeCours&, const TypeDomaine& W,
                         uint32_t v) {
  return v != 0 && !B->RequetesCours()->EstCoEnseignementPossible(c, W);
}

// Builds the Modifier function of a row that assigns a single field. Valeur is an expression over
// the lambda's parameter v, evaluated once into n, and the lambda captures nothing so that it
// converts to a function pointer. The result says whether the field really changed, which lets
// AppliquerModification leave sons that already hold the value unwritten.
#define TS_CHAMP_MODIFIE(Champ, Valeur)             \
  [](TBaseXiSco*, TypeCours& r, bool, uint32_t v) { \
    const auto n = Valeur;                          \
    const bool d = !(r.Champ == n);                 \
    r.Champ = n;                                    \
    return d;                                       \
  }

const TypeOperationModification KModifierCoEnseignement{
    RefusCoEnseignement,
    [](TBaseXiSco*, TypeCours& r, bool, uint32_t v) {
      // Sons keep their value.
      r.CoEnseignement = v != 0;
      // Returning false is what protects the sons: AppliquerModification writes a son only on
      // true, so the value set on its local copy is dropped. The main course is written whatever
      // the result.
      return false;
    },
    nullptr, true};
const TypeOperationModification KModifierAvecInterClasse{
    nullptr, TS_CHAMP_MODIFIE(AvecInterClasse, v != 0), nullptr, true};
const TypeOperationModification KModifierStatutExportationSTS{
    nullptr, TS_CHAMP_MODIFIE(StatutExportationSTSWEB, static_cast<TypeStatutExportationSTSWEB>(v)),
    nullptr, true};
// The choice reaches the main course only, because the function returns false and the sons are
// then not written.
const TypeOperationModification KModifierChoixSemaine{
    nullptr,
    [](TBaseXiSco* B, TypeCours& r, bool, uint32_t v) {
      r.ChoixSemaine = ChoixSemaineDeValeur(v);
      // The alternation is recomputed for a course that is not placed and whose alternation is
      // automatic; a placed course keeps the one it has. The new choice is stored first because
      // the query receives the whole record.
      if (!CoursEstPlace(r.Etat) && r.AlternanceAutomatique)
        r.NumeroAlternance = B->RequetesAlternance()->AlternanceDuCours(r);
      return false;
    },
    nullptr, true};
// The argument is checked against the site table, and 0 is accepted, which leaves the course
// without a site.
const TypeOperationModification KModifierSite{
    nullptr, TS_CHAMP_MODIFIE(NumeroSite, v),
    [](TBaseXiSco* B) -> TCustomXi* { return B->XiCours()->Sites(); }, true};
// Unlike the site or the label, a weighting must name an existing record: 0 is not let through by
// the check.
const TypeOperationModification KModifierPonderation{
    nullptr, TS_CHAMP_MODIFIE(NumeroPonderation, v),
    [](TBaseXiSco* B) -> TCustomXi* { return B->XiPonderation(); }, false};
// A requested alternation of 0 means that AlternanceDuCours chooses one from the record. Any other
// number is stored as given, except on sons whose period differs from the father's.
const TypeOperationModification KModifierAlternance{
    nullptr,
    [](TBaseXiSco* B, TypeCours& r, bool AFils, uint32_t v) {
      uint32_t LDemandee = v;
      if (AFils) {
        // A son follows the request only when its period is the father's. For example, with 7
        // requested, a son of another period has the request replaced by 0 and so receives the
        // alternation computed for its own record. If the father is not found, the request stands.
        const TypeCours* p = B->XiCours()->TrouverArticle(r.NumeroCoursPere);
        if (p && p->Periode != r.Periode) LDemandee = 0;
      }
      const bool d = LDemandee != r.NumeroAlternance;
      r.NumeroAlternance =
          LDemandee != 0 ? LDemandee : B->RequetesAlternance()->AlternanceDuCours(r);
      return d;
    },
    [](TBaseXiSco* B) -> TCustomXi* { return B->XiAlternance(); }, true};
const TypeOperationModification KModifierModalite{
    nullptr, TS_CHAMP_MODIFIE(NumeroModalite, v),
    [](TBaseXiSco* B) -> TCustomXi* { return B->XiModalite(); }, false};
const TypeOperationModification KModifierLibelle{
    nullptr, TS_CHAMP_MODIFIE(NumeroLibelle, v),
    [](TBaseXiSco* B) -> TCustomXi* { return B->XiLibelleCours(); }, true};
// Works on placed courses only. A course that is not placed, or already in the target state, is
// left as it is without a refusal, whereas ModifierVerrou answers CODE_REFUS_COURS_NON_PLACE for
// an unplaced one.
const TypeOperationModification KModifierVerrouSurDomaine{
    nullptr,
    [](TBaseXiSco*, TypeCours& r, bool, uint32_t v) {
      const TypeEtatCours LCible = static_cast<TypeVerrou>(v) == VerrouilleMemePlace
                                       ? TypeEtatCours::Impose
                                       : TypeEtatCours::Pose;
      if (!CoursEstPlace(r.Etat) || r.Etat == LCible) return false;
      r.Etat = LCible;
      // An imposed course does not carry the yellow lock. ModifierVerrou clears it in the same
      // way, and SetVerrouJaune refuses imposed courses, so the three must stay in agreement.
      if (LCible == TypeEtatCours::Impose) r.VerrouJaune = false;
      return true;
    },
    nullptr, true};

#undef TS_CHAMP_MODIFIE

}  // namespace

// --- The service

TServiceCoursDirect::TServiceCoursDirect(TListeProxiesServicesInvocables* AListe,
                                         TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceAccesCoursDirect(AListe, ANetBase, ABase) {}

// The tables associated with the resource kinds. DeclarerProxies passes them together with the
// highest kind index, so their order has to match the values of TypeGenreRessource.
std::vector<TXiClientServeur_*> TServiceCoursDirect::TablesDuGenreRessource() const {
  return FBase->GenresAssoc()->Tables(InfoType<TypeGenreRessource>());
}

// Long: a table, the record numbers each method's parameters name.
void TServiceCoursDirect::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  // Two interfaces are published, each by its own transactional proxy: the raw record corrections
  // first, then the ordinary operations. Methods and parameters are designated by name in strings,
  // which the compiler cannot compare with the interfaces, so renaming one of them requires the
  // same change here.
  RecenserProxy(CreerProxyServiceCoursTransactionnel(
      IServiceCorrectionCoursDirect::IID, B, [B](IInfoServiceInvocable* i) {
        for (const char16_t* m : {u"DoCreerCours_Corr", u"DoModifierCours_Corr"})
          DeclarerSerialisateurArticle(i, m, u"AContenuCours", B->XiCours());
        for (const char16_t* m :
             {u"DoCreerRelationCoursRessource_Corr", u"DoModifierRelationCoursRessource_Corr"})
          DeclarerSerialisateurArticle(i, m, u"AContenuRelation", B->XiRelationCoursRessource());
        DeclarerSerialisateurNumeroArticle(i, u"DoCreerCours_Corr", u"Result", B->XiCours());
        for (const char16_t* m : {u"DoModifierCours_Corr", u"DoSupprimerCours_Corr"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroCours", B->XiCours());
        DeclarerSerialisateurNumeroArticle(i, u"DoCreerRelationCoursRessource_Corr", u"Result",
                                           B->XiRelationCoursRessource());
        for (const char16_t* m :
             {u"DoModifierRelationCoursRessource_Corr", u"DoSupprimerRelationCoursRessource_Corr"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroRelation",
                                             B->XiRelationCoursRessource());
      }));
  const std::vector<TXiClientServeur_*> LRessources = TablesDuGenreRessource();
  // Captured by value in the declaration function below, which therefore does not depend on this
  // local variable staying alive.
  RecenserProxy(CreerProxyServiceCoursTransactionnel(
      IServiceCoursDirect::IID, B, [B, LRessources](IInfoServiceInvocable* i) {
        TXiClientServeur_* LCours = B->XiCours();
        // Binds one parameter name, shared by several methods, to the table its numbers belong to.
        // A name ending in ".Elements" designates the entries of a list parameter, and "Result"
        // the returned value.
        auto Lier = [i](std::initializer_list<const char16_t*> AMethodes,
                        const char16_t* AParametre, TXiClientServeur_* t) {
          for (const char16_t* m : AMethodes)
            DeclarerSerialisateurNumeroArticle(i, m, AParametre, t);
        };
        // Creation and duplication.
        if (!LRessources.empty())
          DeclarerSerialisateurNumeroEtGenreArticle(
              i, u"CreerCoursSimples", u"ANumerosRessources.Elements",
              int32_t(LRessources.size()) - 1, LRessources, u"AGenreRessources");
        Lier({u"CreerCoursSimples", u"CreerCoursSimplesAvecPPs", u"Dupliquer",
              u"CreerCoursImportCoenseignement", u"CreerCoursImportNonCoenseignement",
              u"DupliquerPermuter", u"FractionnerPlusieursCours"},
             u"Result.Elements", LCours);
        Lier({u"CreerCoursSimples", u"CreerCoursSimplesAvecPPs", u"ModifierCalendrier"},
             u"ACalendrier", B->XiCalendrier());
        Lier({u"CreerCoursSimples", u"CreerFils", u"CreerCoursImportNonCoenseignement",
              u"CreerCoursSimplesAvecPPs", u"ModifierMatiere"},
             u"AMatiere", B->XiMatiere());
        Lier({u"CreerCoursSimples"}, u"ASousFamilles.Elements", B->XiSousFamille());
        Lier({u"Dupliquer"}, u"AListeCoursModeles.Elements", LCours);
        Lier({u"CreerFils"}, u"ACoursPere", LCours);
        Lier({u"CreerFils"}, u"Result", LCours);
        Lier({u"CreerFils", u"ModifierAlternance"}, u"AAlternance", B->XiAlternance());
        Lier({u"CreerFils", u"ModifierPonderation"}, u"APonderation", B->XiPonderation());
        Lier({u"CreerCoursImportCoenseignement"}, u"AMatiereGenerique", B->XiMatiere());
        Lier({u"CreerCoursImportCoenseignement"}, u"AMatieresPrecisees.Elements", B->XiMatiere());
        Lier({u"CreerCoursImportCoenseignement", u"CreerCoursImportNonCoenseignement",
              u"CreerCoursSimplesAvecPPs"},
             u"AClasses.Elements", B->XiClasse());
        Lier({u"CreerCoursImportCoenseignement", u"CreerCoursImportNonCoenseignement"},
             u"AProfs.Elements", B->XiProfesseur());
        Lier({u"CreerCoursImportCoenseignement", u"CreerCoursImportNonCoenseignement",
              u"ModifierModalite"},
             u"AModalite", B->XiModalite());
        // Deletion and reshaping.
        Lier({u"CoursFilsEnSimples"}, u"AListeCoursPeres.Elements", LCours);
        Lier({u"CoursFilsEnSimples"}, u"ACoursSimplesFinaux.Elements", LCours);
        Lier({u"MajDomainesTousCoursSurModificationPeriode"}, u"ANumeroCalendrier",
             B->XiCalendrier());
        Lier({u"DupliquerPermuter", u"Fractionner"}, u"ACours", LCours);
        Lier({u"Fractionner"}, u"ANumeroCree", LCours);
        Lier({u"FractionnerPlusieursCours"}, u"ATableauCours.Elements", LCours);
        Lier({u"FractionnerPlusieursCours"}, u"ANumeroPeriodeFraction", B->XiPeriodeCalendrier());
        // Changes.
        Lier({u"Supprimer",
              u"SupprimerSurDomaine",
              u"ModifierCoEnseignement",
              u"ModifierCoEnseignementAvecHistorisation",
              u"ModifierAvecInterClasse",
              u"ModifierSite",
              u"ModifierPonderation",
              u"ModifierAlternance",
              u"ModifierModalite",
              u"ModifierLibelle",
              u"ModifierStatutExportationSTS",
              u"ModifierChoixSemaine",
              u"ModifierModeRepartitionReel",
              u"ModifierStatutExportationMalVero",
              u"ModifierImpressionMonoBloc",
              u"ModifierImpressionSeancesProfs",
              u"ModifierCalendrier",
              u"ModifierMatiere",
              u"ModifierVerrou",
              u"ModifierVerrouSurDomaine",
              u"SetVerrouJaune",
              u"ModifierRaisonEchec",
              u"ModifierFractionnabilite"},
             u"AListeCours.Elements", LCours);
        Lier({u"ModifierSite"}, u"ASite", B->XiSite());
        Lier({u"ModifierLibelle"}, u"ALibelle", B->XiLibelleCours());
        // This parameter needs its own serialiser because it accepts KTousCalendriers beside real
        // calendar numbers. The replacing calendar has no such marker and uses the ordinary one.
        MethodeDeclaree(i, u"RemplacerCalendrier")
            .SetSerialisateurParametre(u"ACalendrierInitial",
                                       Nouveau<TSerialisateurCalendrierOuTous>(B->XiCalendrier()));
        Lier({u"RemplacerCalendrier"}, u"ACalendrierRemplacant", B->XiCalendrier());
        // Compaction and call register.
        Lier({u"ForcerCompactageCours"}, u"ACours1", LCours);
        Lier({u"ForcerCompactageCours"}, u"ACours2", LCours);
        Lier({u"VerrouillerCompactage"}, u"ACours.Elements", LCours);
        Lier({u"DesactiverRecompactageCoursNumero", u"ModifierSemaineDansDomaineAppel",
              u"AjouterAppel"},
             u"ANumeroCours", LCours);
      }));
}

// --- Changes over weeks

TypeRefusMultiple TServiceCoursDirect::AppliquerModification(
    const TypeOperationModification& AOperation, const TypeDateEffet& ADateEffet,
    std::span<const uint32_t> AListeCours, const TypeDomaine& ADomaine, uint32_t AValeur) {
  // The argument is checked once, before any course is read, so an unknown record number stops the
  // operation with nothing changed. Rows without a table, such as those carrying a flag or an
  // enumeration value, skip the check.
  if (AOperation.TableArgument)
    if (TCustomXi* t = AOperation.TableArgument(FBase))
      TCustomXi::VerifierArticleExiste(t, AValeur, AOperation.ZeroAutorise);
  TypeRefusMultiple r;
  // No course or no week means nothing to do: the answer is empty, and compaction is not requested
  // either.
  if (AListeCours.empty() || ADomaine.NombreSemaines() == 0) return r;
  TXiCours* t = FBase->XiCours();
  // Only the courses really carried through are kept here, so that refused ones play no part in
  // the compaction requested at the end.
  std::vector<uint32_t> LModifies;
  for (size_t i = 0; i < AListeCours.size(); ++i) {
    const uint32_t c = AListeCours[i];
    const int32_t LIndice = int32_t(i);
    TypeCours LCours;
    // A refusal concerns one course and carries its position in the caller's list; the loop goes
    // on with the others. A list of three whose second course is missing gives one refusal at
    // position 1 and two changed courses.
    if (!TrouverCours(c, LCours)) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_INEXISTANT, LIndice);
      continue;
    }
    TypeDomaine W;
    // The requested weeks are adapted to the periods of the course's own calendar, so W can differ
    // from one course of the list to the next.
    FBase->RequetesDomaines()->DomainePeriodesRecouvrantes(ADomaine, LCours.NumeroCalendrier, W);
    // When the calendar yields no week at all, the requested weeks serve as they are. An empty W
    // would otherwise make the inclusion test below fail for any course that has weeks and ask for
    // a split over nothing.
    if (W.EstVide()) W = ADomaine;
    // A refused course stays as it was: checked before it is split or
    // historised.
    if (AOperation.Refuse && AOperation.Refuse(FBase, c, LCours, W, AValeur)) {
      AjouterRefusMultiple(r, CODE_REFUS_CONDITIONS_SPECIFIQUES, LIndice);
      continue;
    }
    // The split is needed only when the course has potential weeks outside W. A course on weeks 1
    // to 20 changed on 5 to 8 is split, so that the other weeks keep the old value, while a course
    // on weeks 6 and 7 lies inside and is changed whole.
    if (!(LCours.DomainePotentiel <= W)) {
      uint32_t LCree = 0;
      // From here on the change applies to c, not to the course created by the split, so c is the
      // one expected to hold the weeks W. A refused split leaves the course out of the change and
      // out of the compaction.
      const TypeRefus LRefus = Fractionner(c, W, cModeManuel, LCree);
      if (!LRefus.EstVide()) {
        AjouterRefus(r, LRefus, LIndice);
        continue;
      }
      LireCours(c, LCours);
    }
    // History is recorded before the change so that it can take the earlier state. The record is
    // then read again, since writing back a copy taken before the split or the historisation could
    // undo what they stored.
    HistoriserStd(c, ADateEffet, ADomaine);
    LireCours(c, LCours);
    AOperation.Modifier(FBase, LCours, false, AValeur);
    EcrireCours(c, LCours);
    // The father is written before its sons are visited, and a row may read it again:
    // KModifierAlternance looks up the father's period for each son.
    if (LCours.Parente == TypeParenteCours::CoursPere)
      for (uint32_t f : t->ListerCoursFils(c)) {
        TypeCours LFils;
        LireCours(f, LFils);
        if (AOperation.Modifier(FBase, LFils, true, AValeur)) EcrireCours(f, LFils);
      }
    LModifies.push_back(c);
  }
  // Compaction comes last, once every record holds its final value, because a change can make
  // separated courses alike again. Direction 0 is passed, and an empty list chooses no course.
  VerrouillerCompactage(0, LModifies, 0);
  return r;
}

// The boolean travels as 0 or 1 in the common argument, and KModifierCoEnseignement reads any
// non-zero value as true. No effect date is available in this form, so the empty one is used.
TypeRefusMultiple TServiceCoursDirect::ModifierCoEnseignement(
    std::span<const uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine, bool AValeur) {
  return AppliquerModification(KModifierCoEnseignement, DateEffetVideDirect(), AListeCours,
                               ADomaine, AValeur);
}
// The same change as ModifierCoEnseignement, with the caller's effect date handed on to the
// historisation.
TypeRefusMultiple TServiceCoursDirect::ModifierCoEnseignementAvecHistorisation(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeDomaineHebdomadaire& ADomaine, bool AValeur) {
  return AppliquerModification(KModifierCoEnseignement, ADateEffet, AListeCours, ADomaine, AValeur);
}
TypeRefusMultiple TServiceCoursDirect::ModifierAvecInterClasse(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeDomaineHebdomadaire& ADomaine, bool AValeur) {
  return AppliquerModification(KModifierAvecInterClasse, ADateEffet, AListeCours, ADomaine,
                               AValeur);
}
TypeRefusMultiple TServiceCoursDirect::ModifierSite(const TypeDateEffet& ADateEffet,
                                                    std::span<const uint32_t> AListeCours,
                                                    const TypeDomaineHebdomadaire& ADomaine,
                                                    uint32_t ASite) {
  return AppliquerModification(KModifierSite, ADateEffet, AListeCours, ADomaine, ASite);
}
TypeRefusMultiple TServiceCoursDirect::ModifierPonderation(std::span<const uint32_t> AListeCours,
                                                           const TypeDomaineHebdomadaire& ADomaine,
                                                           uint32_t APonderation) {
  return AppliquerModification(KModifierPonderation, DateEffetVideDirect(), AListeCours, ADomaine,
                               APonderation);
}
TypeRefusMultiple TServiceCoursDirect::ModifierAlternance(std::span<const uint32_t> AListeCours,
                                                          const TypeDomaineHebdomadaire& ADomaine,
                                                          uint32_t AAlternance) {
  return AppliquerModification(KModifierAlternance, DateEffetVideDirect(), AListeCours, ADomaine,
                               AAlternance);
}
TypeRefusMultiple TServiceCoursDirect::ModifierModalite(std::span<const uint32_t> AListeCours,
                                                        const TypeDomaineHebdomadaire& ADomaine,
                                                        uint32_t AModalite) {
  return AppliquerModification(KModifierModalite, DateEffetVideDirect(), AListeCours, ADomaine,
                               AModalite);
}
TypeRefusMultiple TServiceCoursDirect::ModifierLibelle(std::span<const uint32_t> AListeCours,
                                                       const TypeDomaineHebdomadaire& ADomaine,
                                                       uint32_t ALibelle) {
  return AppliquerModification(KModifierLibelle, DateEffetVideDirect(), AListeCours, ADomaine,
                               ALibelle);
}
TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationSTS(
    std::span<const uint32_t> AListeCours, const TypeStatutExportationSTSWEB& AValeur,
    const TypeDomaineHebdomadaire& ADomaine) {
  return AppliquerModification(KModifierStatutExportationSTS, DateEffetVideDirect(), AListeCours,
                               ADomaine, uint32_t(AValeur));
}
TypeRefusMultiple TServiceCoursDirect::ModifierChoixSemaine(
    std::span<const uint32_t> AListeCours, const TypeChoixSemaine& AValeur,
    const TypeDomaineHebdomadaire& ADomaine) {
  return AppliquerModification(KModifierChoixSemaine, DateEffetVideDirect(), AListeCours, ADomaine,
                               ValeurDeChoixSemaine(AValeur));
}
TypeRefusMultiple TServiceCoursDirect::ModifierVerrouSurDomaine(
    std::span<const uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
    const TypeVerrou& AVerrou) {
  return AppliquerModification(KModifierVerrouSurDomaine, DateEffetVideDirect(), AListeCours,
                               ADomaine, uint32_t(AVerrou));
}

// --- Changes of whole courses

template <class F>
std::vector<uint32_t> TServiceCoursDirect::CollecterAvecFils(std::span<const uint32_t> AListeCours,
                                                             TypeRefusMultiple& ARefus,
                                                             F&& ARefuse) {
  // Returns the accepted courses together with the sons of the accepted fathers, sorted and
  // without duplicates. ARefuse is asked only about the listed courses: sons brought in by their
  // father are not tested, so a rule that must hold for each son cannot rely on it.
  TXiCours* t = FBase->XiCours();
  std::vector<uint32_t> r;
  for (size_t i = 0; i < AListeCours.size(); ++i) {
    const uint32_t c = AListeCours[i];
    const TypeCours* p = t->TrouverArticle(c);
    if (!p) {
      AjouterRefusMultiple(ARefus, CODE_REFUS_COURS_INEXISTANT, int32_t(i));
      continue;
    }
    if (const TypeCodeRefus LCode = ARefuse(c, *p); LCode != CODE_REFUS_OK) {
      AjouterRefusMultiple(ARefus, LCode, int32_t(i));
      continue;
    }
    r.push_back(c);
    if (p->Parente == TypeParenteCours::CoursPere)
      for (uint32_t f : t->ListerCoursFils(c)) r.push_back(f);
  }
  // The same course can come in twice, listed by the caller and added as a son of its father. The
  // list {10, 12, 10}, where 12 is a son of 10, gives 10, 12, 12, 10, 12 and finally 10, 12, so
  // each record is written once. The caller's order is lost, which is why refusals are numbered
  // before this step.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

TypeRefusMultiple TServiceCoursDirect::ModifierModeRepartitionReel(
    std::span<const uint32_t> AListeCours, const TypeModeRepartition& AMode) {
  TypeRefusMultiple r;
  // The listed courses alone are written; the sons of a father are not touched by this change.
  for (size_t i = 0; i < AListeCours.size(); ++i) {
    TypeCours c;
    if (!TrouverCours(AListeCours[i], c)) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_INEXISTANT, int32_t(i));
      continue;
    }
    const bool LPere = c.Parente == TypeParenteCours::CoursPere;
    // Only a father can carry a real distribution mode. Aucun is accepted on any course, so the
    // mode can be reset without looking at the kind of course first.
    if (!LPere && AMode != TypeModeRepartition::Aucun) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_NON_PERE, int32_t(i));
      continue;
    }
    // Element 0 of InfosCours is recomputed on every write: present for a father that satisfies
    // TestCoursDeRessource, absent otherwise. Leaving it out of this step could keep a value that
    // no longer matches the record.
    if (LPere && TestCoursDeRessource(c))
      c.InfosCours.Inclure(0);
    else
      c.InfosCours.Exclure(0);
    c.ModeRepartitionReel = AMode;
    EcrireCours(AListeCours[i], c);
  }
  return r;
}

TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationMalVero(
    std::span<const uint32_t> AListeCours, const TypeStatusExportationMalVero& AStatutExport) {
  TypeRefusMultiple r;
  TXiCours* t = FBase->XiCours();
  for (size_t i = 0; i < AListeCours.size(); ++i) {
    const uint32_t n = AListeCours[i];
    if (!t->ArticleExiste(n)) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_INEXISTANT, int32_t(i));
      continue;
    }
    // The transaction covers one listed course and its sons, so a failure among the sons does not
    // leave that father changed alone. The sons follow whatever status they had before.
    ExecuterEnTransaction(FBase, [&] {
      TypeCours c;
      LireCours(n, c);
      c.StatusExportationMalVero = AStatutExport;
      EcrireCours(n, c);
      if (c.Parente == TypeParenteCours::CoursPere)
        for (uint32_t f : t->ListerCoursFils(n)) {
          TypeCours s;
          // A son that cannot be read is passed over instead of failing the whole family.
          if (!TrouverCours(f, s)) continue;
          s.StatusExportationMalVero = AStatutExport;
          EcrireCours(f, s);
        }
    });
  }
  return r;
}

TypeRefusMultiple TServiceCoursDirect::ModifierImpressionMonoBloc(
    std::span<const uint32_t> AListeCours, const TypeImpsMonoBloc& AMode) {
  TypeRefusMultiple r;
  // The collection serves here for its refusals and for removing duplicates; the rule accepts
  // every existing course.
  for (uint32_t n : CollecterAvecFils(AListeCours, r,
                                      [](uint32_t, const TypeCours&) { return CODE_REFUS_OK; })) {
    // The sons added by the collection are dropped again unless the caller listed them, so a
    // father's print mode does not spread to its sons.
    if (std::find(AListeCours.begin(), AListeCours.end(), n) == AListeCours.end()) continue;
    TypeCours c;
    LireCours(n, c);
    c.ImpressionMonoBloc = AMode;
    EcrireCours(n, c);
  }
  return r;
}

TypeRefusMultiple TServiceCoursDirect::ModifierImpressionSeancesProfs(
    std::span<const uint32_t> AListeCours, const TypeImpSeancesProfs& AMode) {
  TypeRefusMultiple r;
  for (uint32_t n : CollecterAvecFils(AListeCours, r,
                                      [](uint32_t, const TypeCours&) { return CODE_REFUS_OK; })) {
    // As for the single-block print mode, only the courses the caller named are written, and sons
    // added by the collection are skipped.
    if (std::find(AListeCours.begin(), AListeCours.end(), n) == AListeCours.end()) continue;
    TypeCours c;
    LireCours(n, c);
    c.ImpressionSeancesProfs = AMode;
    EcrireCours(n, c);
  }
  return r;
}

TypeRefusMultiple TServiceCoursDirect::ModifierCalendrier(std::span<const uint32_t> AListeCours,
                                                          uint32_t ACalendrier) {
  TypeRefusMultiple r;
  // An empty list returns before the calendar is checked, so an unknown calendar number goes
  // unnoticed in that case.
  if (AListeCours.empty()) return r;
  TCustomXi::VerifierArticleExiste(FBase->XiCalendrier(), ACalendrier, true);
  // A son cannot be given a calendar by itself; it follows its father. When the list names both,
  // the son's position receives a refusal, yet the son still takes the new calendar through the
  // father.
  for (uint32_t n : CollecterAvecFils(AListeCours, r, [](uint32_t, const TypeCours& c) {
         return c.Parente == TypeParenteCours::CoursFils ? CODE_REFUS_COURS_FILS : CODE_REFUS_OK;
       })) {
    TypeCours c;
    LireCours(n, c);
    c.NumeroCalendrier = ACalendrier;
    EcrireCours(n, c);
  }
  return r;
}

TypeRefusMultiple TServiceCoursDirect::RemplacerCalendrier(uint32_t ACalendrierInitial,
                                                           uint32_t ACalendrierRemplacant) {
  TXiCours* t = FBase->XiCours();
  TCustomXi::VerifierArticleExiste(FBase->XiCalendrier(), ACalendrierRemplacant, true);
  // Only courses of normal status are candidates. KTousCalendriers keeps them all, while any other
  // value, 0 included, keeps those whose calendar number is exactly that value. The positions in
  // the returned refusals refer to this internal list, not to anything the caller supplied.
  std::vector<uint32_t> LCours = t->ListerCoursDeStatut(TypeStatutCours::EnseignementNormal);
  if (ACalendrierInitial != KTousCalendriers)
    std::erase_if(LCours,
                  [&](uint32_t n) { return t->GetNumeroCalendrier(n) != ACalendrierInitial; });
  return ModifierCalendrier(LCours, ACalendrierRemplacant);
}

TypeRefusMultiple TServiceCoursDirect::ModifierMatiere(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours, uint32_t AMatiere,
    const TypeModaliteDElection& AModaliteDElection) {
  // 0 is accepted and means that the subject is kept: only the election modality then changes, as
  // the tests on AMatiere below show.
  TCustomXi::VerifierArticleExiste(FBase->XiMatiere(), AMatiere, true);
  TypeRefusMultiple r;
  TXiCours* t = FBase->XiCours();
  for (size_t i = 0; i < AListeCours.size(); ++i) {
    const uint32_t n = AListeCours[i];
    if (!t->ArticleExiste(n)) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_INEXISTANT, int32_t(i));
      continue;
    }
    // The change has no week limits, so history is recorded over all weeks and no split takes
    // place. It precedes the read so that the copy modified below is the current record.
    HistoriserStd(n, ADateEffet, DomaineToutesSemaines());
    TypeCours c;
    LireCours(n, c);
    // The old pair is saved before being overwritten because it decides which sons follow the
    // father.
    const uint32_t LAncienneMatiere = c.NumeroMatiere;
    const TypeModaliteDElection LAncienneModalite = c.ModaliteDElection;
    if (AMatiere != 0) c.NumeroMatiere = AMatiere;
    c.ModaliteDElection = AModaliteDElection;
    EcrireCours(n, c);
    // The violations are updated after the father is stored, over the course's own weeks, and
    // before the sons are visited.
    GetAppelsMoteurCours(FBase)->MajViolationsCoursNumero(n, c.DomaineCours);
    if (c.Parente != TypeParenteCours::CoursPere) continue;
    for (uint32_t f : t->ListerCoursFils(n)) {
      TypeCours s;
      LireCours(f, s);
      // A son follows only if it had both the father's old subject and the old modality. With a
      // father passing from subject 3 to 5, a son on 3 with the same modality moves to 5, while a
      // son already on 8 was set apart and keeps its own values.
      if (s.NumeroMatiere != LAncienneMatiere || s.ModaliteDElection != LAncienneModalite) continue;
      if (AMatiere != 0) s.NumeroMatiere = AMatiere;
      s.ModaliteDElection = AModaliteDElection;
      EcrireCours(f, s);
    }
  }
  return r;
}

TypeRefusMultiple TServiceCoursDirect::ModifierVerrou(std::span<const uint32_t> AListeCours,
                                                      const TypeVerrou& AVerrou) {
  TypeRefusMultiple r;
  TXiCours* t = FBase->XiCours();
  // The state is tested on the listed course alone; once a father is accepted, its sons receive
  // the same lock state with it.
  for (uint32_t n : CollecterAvecFils(AListeCours, r, [t](uint32_t c, const TypeCours&) {
         return CoursEstPlace(t->GetEtat(c)) ? CODE_REFUS_OK : CODE_REFUS_COURS_NON_PLACE;
       })) {
    TypeCours c;
    LireCours(n, c);
    if (AVerrou == VerrouilleMemePlace) {
      c.Etat = TypeEtatCours::Impose;
      c.VerrouJaune = false;
    } else {
      // Every lock value other than VerrouilleMemePlace ends in Pose, and the yellow lock is then
      // left as it was.
      c.Etat = TypeEtatCours::Pose;
    }
    EcrireCours(n, c);
  }
  return r;
}

TypeRefusMultiple TServiceCoursDirect::SetVerrouJaune(std::span<const uint32_t> AListeCours,
                                                      bool AVal) {
  TypeRefusMultiple r;
  TXiCours* t = FBase->XiCours();
  // The yellow lock exists only on a course placed without being imposed. The two refusals are
  // distinct so that the caller can tell an unplaced course from one already locked in its place.
  for (uint32_t n : CollecterAvecFils(AListeCours, r, [t](uint32_t c, const TypeCours&) {
         const TypeEtatCours e = t->GetEtat(c);
         if (!CoursEstPlace(e)) return CODE_REFUS_COURS_NON_PLACE;
         return e == TypeEtatCours::Impose ? CODE_REFUS_COURS_VERROUILLE : CODE_REFUS_OK;
       })) {
    TypeCours c;
    LireCours(n, c);
    c.VerrouJaune = AVal;
    EcrireCours(n, c);
  }
  return r;
}

TypeRefusMultiple TServiceCoursDirect::ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                                           const TypeRaisonEchec& ARaison) {
  TypeRefusMultiple r;
  if (AListeCours.empty()) return r;
  TXiCours* t = FBase->XiCours();
  // The opposite rule to that of the locks: a failure reason makes sense only for a course that is
  // not placed, so placed ones are refused.
  for (uint32_t n : CollecterAvecFils(AListeCours, r, [t](uint32_t c, const TypeCours&) {
         return CoursEstPlace(t->GetEtat(c)) ? CODE_REFUS_COURS_PLACE : CODE_REFUS_OK;
       })) {
    TypeCours c;
    LireCours(n, c);
    // PasEnEchec is a request to leave the failed state and is not stored as a reason: the course
    // returns to APoser with the reason Indetermine. Any other value sets the state and the reason
    // together, so EnEchec always comes with the reason given.
    if (ARaison == TypeRaisonEchec::PasEnEchec) {
      c.Etat = TypeEtatCours::APoser;
      c.RaisonEchec = TypeRaisonEchec::Indetermine;
    } else {
      c.Etat = TypeEtatCours::EnEchec;
      c.RaisonEchec = ARaison;
    }
    // The course is unplaced in both branches, so a yellow lock, which belongs to placed courses,
    // must not remain.
    c.VerrouJaune = false;
    EcrireCours(n, c);
  }
  return r;
}

TypeRefusMultiple TServiceCoursDirect::ModifierFractionnabilite(
    std::span<const uint32_t> AListeCours, bool AFractionnable) {
  TypeRefusMultiple r;
  TXiCours* t = FBase->XiCours();
  for (size_t i = 0; i < AListeCours.size(); ++i) {
    const uint32_t n = AListeCours[i];
    TypeCours c;
    if (!TrouverCours(n, c)) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_INEXISTANT, int32_t(i));
      continue;
    }
    // A son is refused because the setting is decided on the father and passed down from there.
    if (c.Parente == TypeParenteCours::CoursFils) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_FILS, int32_t(i));
      continue;
    }
    // The old value is needed after the father is overwritten, to recognise the sons that were
    // following it.
    const bool LAncien = c.Fractionnable;
    c.Fractionnable = AFractionnable;
    EcrireCours(n, c);
    if (c.Parente != TypeParenteCours::CoursPere) continue;
    for (uint32_t f : t->ListerCoursFils(n)) {
      TypeCours s;
      LireCours(f, s);
      // A son that differed from the father before the change keeps its own value. If the father
      // goes from true to false, sons at true go to false, and sons already at false need no
      // write.
      if (s.Fractionnable != LAncien) continue;
      s.Fractionnable = AFractionnable;
      EcrireCours(f, s);
    }
  }
  return r;
}

// --- Call register

void TServiceCoursDirect::ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                                          bool ASaisieProfesseur) {
  // The week is checked before the course is read, and an out-of-range value raises an exception,
  // as the method has no refusal to return.
  if (ASemaine < KPremiereSemaineDomaine || ASemaine > KDerniereSemaineDomaine)
    throw EArgumentInvalide(Format(RS_SemaineAppelInvalide, {static_cast<int64_t>(ASemaine)}));
  TypeCours c;
  LireCours(ANumeroCours, c);
  // Works as a switch: a week present is removed and a week absent is added, so calling twice with
  // the same week restores DomaineAppel. A caller that wants a fixed result has to know the
  // current state, or use AjouterAppel, which only adds.
  if (c.DomaineAppel.Contient(ASemaine)) {
    c.DomaineAppel.EnleverSemaine(ASemaine);
    // The week leaves the teacher-entry weeks as well, whatever ASaisieProfesseur says, so that no
    // teacher entry remains for a week without a call.
    c.DomaineAppelSaisieProf.EnleverSemaine(ASemaine);
  } else {
    c.DomaineAppel.AjouterSemaine(ASemaine);
    if (ASaisieProfesseur) c.DomaineAppelSaisieProf.AjouterSemaine(ASemaine);
  }
  EcrireCours(ANumeroCours, c);
}

void TServiceCoursDirect::AjouterAppel(uint32_t ANumeroCours, const TypeDomaine& ADomaineAppel,
                                       const TypeDomaine& ADomaineAppelSaisieProf) {
  TypeCours c;
  LireCours(ANumeroCours, c);
  // Both sets grow by union, so weeks already present have no effect and repeating the call
  // changes nothing. The two arguments are added independently: keeping the teacher weeks inside
  // the call weeks is up to the caller.
  c.DomaineAppel = c.DomaineAppel + ADomaineAppel;
  c.DomaineAppelSaisieProf = c.DomaineAppelSaisieProf + ADomaineAppelSaisieProf;
  EcrireCours(ANumeroCours, c);
}

// --- Split

TypeRefus TServiceCoursDirect::Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                           const TypeModeAuto& AModeAutomatique,
                                           uint32_t& ANumeroCree) {
  // Set to 0 at once and filled only after the transaction is validated, so a refusal or an
  // exception never leaves the caller with the number of a course that was not kept.
  ANumeroCree = 0;
  TypeCours c;
  if (!TrouverCours(ACours, c)) return TypeRefus{CODE_REFUS_COURS_INEXISTANT};
  TypeDomaine LExclues;
  SemainesClotureesCours(ACours, LExclues);
  // Weeks outside the school year are excluded only when the course has closed weeks. Without
  // closed weeks nothing is removed and LSemaines is exactly the requested domain.
  if (!LExclues.EstVide())
    LExclues =
        LExclues + (DomaineToutesSemaines() - FBase->ParametresAnnee()->GetDomaineAnneeScolaire());
  const TypeDomaine LSemaines = TypeDomaine(ADomaine) - LExclues;
  // For normal courses the split must follow the calendar: extending the remaining weeks to the
  // overlapping periods must give nothing new except excluded weeks. If 10 to 12 are requested and
  // the extension gives 10 to 15, the call raises, unless 13 to 15 are excluded. Other statuses
  // skip this rule.
  if (c.StatutCours == TypeStatutCours::EnseignementNormal) {
    TypeDomaine LEtendues;
    FBase->RequetesDomaines()->DomainePeriodesRecouvrantes(LSemaines, c.NumeroCalendrier,
                                                           LEtendues);
    if (!(LEtendues - LExclues == LSemaines))
      throw EArgumentInvalide(Charger(RS_DomaineFractionnementIncomplet));
  }
  // Opened after the checks, so it covers only the engine's work. On a refusal the method returns
  // without Valider, and the scope closes without keeping the split.
  TPorteeTransaction t(FBase);
  uint32_t LCree = 0;
  const TypeRefus r =
      GetAppelsMoteurCours(FBase)->FractionnerCours(ACours, LSemaines, AModeAutomatique, LCree);
  if (!r.EstVide()) return r;
  t.Valider();
  ANumeroCree = LCree;
  return r;
}

// --- Compaction

TCompactageCours TServiceCoursDirect::Compactage() {
  return TCompactageCours(FBase, this, ServiceRequis<IServiceCoursBasNiveau>(FBase).get());
}

// Compacts the given courses by status: normal ones through the compaction object, direct
// substitutes through their own service. The substitute service and the counter are optional, and
// their part is skipped when they are absent.
void TServiceCoursDirect::Compacter(const std::vector<uint32_t>& ACours, bool ATousSubstituts) {
  TXiCours* t = FBase->XiCours();
  TCompteursVerrouillagesNebrix* LCompteurs = FBase->GetCompteursVerrouillages();
  TGestionCompteurVerrouillage* LCompteur =
      LCompteurs ? LCompteurs->PourCompactageCours() : nullptr;
  IPtr<IServiceSubstitutDirect> LSubstituts = ServiceRecense<IServiceSubstitutDirect>(FBase);
  TCompactageCours LCompactage = Compactage();
  bool LFusion = false;
  for (uint32_t n : ACours) {
    // Looked up again on each turn, as merging an earlier course may have removed this one; a
    // number that no longer exists is simply skipped.
    const TypeCours* c = t->TrouverArticle(n);
    if (!c) continue;
    if (c->StatutCours == TypeStatutCours::EnseignementNormal) {
      // The compaction counter stays raised while the course is being merged and is lowered on
      // both ways out. An exception that skipped the decrement would leave it raised and could
      // hold back later compactions. VerrouillerCompactage consults the same counter.
      if (LCompteur) LCompteur->IncCompteur(1, 0);
      try {
        // The call stands on the left of the || on purpose: with the operands swapped, the first
        // merge would make LFusion true and the remaining courses would no longer be compacted.
        LFusion = LCompactage.CompacterCours(n) || LFusion;
      } catch (...) {
        if (LCompteur) LCompteur->IncCompteur(-1, 0);
        throw;
      }
      if (LCompteur) LCompteur->IncCompteur(-1, 0);
    } else if (StatutDeSubstitutDirect(c->StatutCours) && !ATousSubstituts && LSubstituts) {
      LSubstituts->CompacterSubstitut(n);
    }
  }
  // The global pass also runs when a normal course was merged, even if the caller did not ask for
  // the substitutes. The argument tells the two cases apart: false when they were requested, true
  // when a merge alone led here.
  if ((ATousSubstituts || LFusion) && LSubstituts)
    LSubstituts->CompacterTousSubstituts(!ATousSubstituts);
}

// Moves the compaction counter in the direction ASens (-1, 0 or 1) and, unless the counter holds
// the work back, selects the courses and compacts them. Within this service, AppliquerModification
// calls it with direction 0 after its changes.
void TServiceCoursDirect::VerrouillerCompactage(int32_t ASens, std::span<const uint32_t> ACours,
                                                int32_t /*AIdentifiantConnexionVuDuServeur*/) {
  if (ASens < -1 || ASens > 1)
    throw EArgumentInvalide(Format(RS_SensCompactageInvalide, {static_cast<int64_t>(ASens)}));
  const TypeChoixCompactage LChoix = DecoderChoixCompactage(ACours);
  // The connection is the request's, never the one the caller names.
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  // Without a connected user the connection is 0, the same value Compacter uses for its own
  // increments.
  const uint32_t LConnexion = g ? uint32_t(g->GetIdentConnexion()) : 0;
  TCompteursVerrouillagesNebrix* LCompteurs = FBase->GetCompteursVerrouillages();
  if (TGestionCompteurVerrouillage* c = LCompteurs ? LCompteurs->PourCompactageCours() : nullptr) {
    // The requested direction is first reduced to what the counter admits for this connection.
    // When the increment answers true, the call ends here and nothing is compacted; with no
    // counter, the compaction always goes ahead.
    const int32_t LDelta = c->DeltaAdmis(ASens, LConnexion);
    if (c->IncCompteur(LDelta, LConnexion)) return;
  }
  TXiCours* t = FBase->XiCours();
  std::vector<uint32_t> LChoisis;
  if (LChoix == TypeChoixCompactage::CoursDonnes) {
    // What is compacted is the course designated by NumeroCoursPere, not the listed number itself.
    // Unknown courses, and those whose NumeroCoursPere names no record, are left out silently.
    for (uint32_t n : ACours)
      if (const TypeCours* c = t->TrouverArticle(n); c && t->ArticleExiste(c->NumeroCoursPere))
        LChoisis.push_back(c->NumeroCoursPere);
  } else {
    // The runs of the index by (IdentifiantCours, NumeroCalendrier) longer
    // than one course.
    const std::vector<uint32_t> LIndex = t->IndexIdentifiantCalendrier()->ListeNumeros();
    size_t LDebut = 0;
    // Equal keys must be adjacent in the index for this scan to find whole groups. With the keys
    // (4,1), (4,1), (4,2), (7,1), LDebut goes 0, 2, 3, 4 and only the first two courses are kept,
    // since a course alone in its group has nothing to merge with.
    while (LDebut < LIndex.size()) {
      const TypeCours& d = t->Article(LIndex[LDebut]);
      size_t LFin = LDebut + 1;
      while (LFin < LIndex.size()) {
        const TypeCours& x = t->Article(LIndex[LFin]);
        if (x.IdentifiantCours != d.IdentifiantCours || x.NumeroCalendrier != d.NumeroCalendrier)
          break;
        ++LFin;
      }
      if (LFin - LDebut > 1)
        for (size_t k = LDebut; k < LFin; ++k) {
          const TypeCours& x = t->Article(LIndex[k]);
          // Sons are left out because they are dealt with through their father, and other statuses
          // because this selection is for normal courses.
          if (x.StatutCours == TypeStatutCours::EnseignementNormal &&
              x.Parente != TypeParenteCours::CoursFils)
            LChoisis.push_back(LIndex[k]);
        }
      LDebut = LFin;
    }
  }
  std::sort(LChoisis.begin(), LChoisis.end());
  // Several listed sons can lead to the same father, so duplicates are removed to avoid compacting
  // it more than once.
  LChoisis.erase(std::unique(LChoisis.begin(), LChoisis.end()), LChoisis.end());
  Compacter(LChoisis, LChoix == TypeChoixCompactage::TousNormauxEtSubstituts);
}

// Detaches a course from those sharing its identifier and calendar by setting IdentifiantCours to
// 0. As VerrouillerCompactage groups courses by that pair, the course leaves its former group and
// is no longer selected with it.
void TServiceCoursDirect::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
  TXiCours* t = FBase->XiCours();
  TypeCours c;
  LireCours(ANumeroCours, c);
  uint32_t n = ANumeroCours;
  // A son is replaced by its father, so the whole family is detached together whichever member the
  // caller names.
  if (c.Parente == TypeParenteCours::CoursFils) {
    n = c.NumeroCoursPere;
    LireCours(n, c);
  }
  // With no other course in the group there is nothing to be detached from, and the identifier is
  // kept.
  if (t->ListerParIdentifiantEtCalendrier(c.IdentifiantCours, c.NumeroCalendrier).size() <= 1)
    return;
  c.IdentifiantCours = 0;
  EcrireCours(n, c);
  if (c.Parente != TypeParenteCours::CoursPere) return;
  for (uint32_t f : t->ListerCoursFils(n)) {
    TypeCours s;
    LireCours(f, s);
    // The sons are reset with the father, so that none of them keeps the identifier of the group
    // just left.
    s.IdentifiantCours = 0;
    EcrireCours(f, s);
  }
}

// Merges two named courses directly, without consulting the counter that can hold back
// VerrouillerCompactage. A missing course gives false and not an exception; otherwise the result
// is that of the compaction itself.
bool TServiceCoursDirect::ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) {
  return ExecuterEnTransaction(FBase, [&] {
    TXiCours* t = FBase->XiCours();
    if (!t->ArticleExiste(ACours1) || !t->ArticleExiste(ACours2)) return false;
    return Compactage().CompacterDeuxCours(ACours1, ACours2);
  });
}

// --- Correction

uint32_t TServiceCoursDirect::DoCreerCours_Corr(TypeCours& AContenuCours) {
  // The correction methods run the inherited low-level write in a transaction and add no check,
  // split or history of their own. The rules applied by the operations above, such as sons
  // following their father, are therefore left to the caller.
  return ExecuterEnTransaction(FBase, [&] { return DoCreerCours(AContenuCours); });
}
void TServiceCoursDirect::DoModifierCours_Corr(uint32_t ANumeroCours, TypeCours& AContenuCours) {
  ExecuterEnTransaction(FBase, [&] { DoModifierCours(ANumeroCours, AContenuCours); });
}
void TServiceCoursDirect::DoSupprimerCours_Corr(uint32_t ANumeroCours) {
  ExecuterEnTransaction(FBase, [&] { DoSupprimerCours(ANumeroCours); });
}
uint32_t TServiceCoursDirect::DoCreerRelationCoursRessource_Corr(
    TypeRelationCoursRessource& AContenuRelation) {
  return ExecuterEnTransaction(FBase,
                               [&] { return DoCreerRelationCoursRessource(AContenuRelation); });
}
void TServiceCoursDirect::DoModifierRelationCoursRessource_Corr(
    uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) {
  ExecuterEnTransaction(
      FBase, [&] { DoModifierRelationCoursRessource(ANumeroRelation, AContenuRelation); });
}
void TServiceCoursDirect::DoSupprimerRelationCoursRessource_Corr(uint32_t ANumeroRelation) {
  ExecuterEnTransaction(FBase, [&] { DoSupprimerRelationCoursRessource(ANumeroRelation); });
}

TS_INSCRIRE_SERVICE(TServiceCoursDirect);

}  // namespace tessaron
