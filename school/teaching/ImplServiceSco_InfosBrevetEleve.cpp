// The pupils' brevet records (IServiceInfosBrevetEleve): creations, the
// setters and the deletion, and the socle attestation, which on the socle's
// stages gives the pupil's read-only pillars the acquired level, or takes it
// back when the date is withdrawn. Main thread only.
#include <algorithm>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

namespace service_infos_brevet_eleve {

// Declares the brevet record service as a table of operations and link checks, with one
// handwritten handler for the attestation date, used for a single record and for an array alike.
// The handler writes the date first, then, if the caller asks, passes it on to the pupil's pillar
// relations at the record's stage. Those relations are changed through their own service, whereas
// the brevet record is written straight to its table. The helpers above the handler only read:
// they pick the pillars, the relations and the origin of each level, on which the choice to change
// a relation rests.
constexpr auto& InfosBrevet = TableSco<&TBaseXiSco::XiInfosBrevetEleve>;
constexpr auto& ElevesBrevet = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& PaliersBrevet = TableSco<&TBaseXiSco::XiPalier>;
constexpr auto& RelationsElevePilier = TableSco<&TBaseXiSco::XiRelationElevePilierDeCompetence>;
constexpr auto& AvisBrevet = TableSco<&TBaseXiSco::XiAvisChefDEtablissement>;
constexpr auto& NiveauxBrevet = TableSco<&TBaseXiSco::XiNiveauDAcquisition>;

// The pillars the stage holds read-only.
std::vector<uint32_t> PiliersEnLectureSeule(TBaseXiSco* B, uint32_t APalier) {
  TXiRelationPalierPilierDeCompetence* t = B->XiRelationPalierPilierDeCompetence();
  std::vector<uint32_t> LPiliers;
  for (uint32_t r : t->ListerRelationsDuPalier(APalier)) {
    const TypeRelationPalierPilierDeCompetence& a = t->Article(r);
    if (a.LectureSeule) LPiliers.push_back(a.NumeroPilierDeCompetence);
  }
  // RelationsSurPiliers looks pillars up with a binary search, which gives wrong answers on an
  // unsorted list. A pillar listed twice does no harm there.
  std::sort(LPiliers.begin(), LPiliers.end());
  return LPiliers;
}

// A level's origin; the user's for none.
TypeOrigineCreationNiveauDAcquisition OrigineDuNiveau(TBaseXiSco* B, uint32_t ANiveau) {
  TXiNiveauDAcquisition* t = B->XiNiveauDAcquisition();
  // The zero test comes first, so a relation without level never reaches the table. A number whose
  // level is gone also yields the user's origin, hence counts as neither acquired nor not
  // acquired.
  return ANiveau != 0 && t->ArticleExiste(ANiveau) ? t->Article(ANiveau).OrigineCreation
                                                   : OCNDA_Utilisateur;
}

// Expert and acquired count as acquired; a relation without level does not.
bool CompteAcquis(TypeOrigineCreationNiveauDAcquisition AOrigine) {
  return AOrigine == OCNDA_Expert || AOrigine == OCNDA_Acquis;
}

// The pupil's relations at the stage on one of APiliers.
std::vector<uint32_t> RelationsSurPiliers(TBaseXiSco* B, const TypeInfosBrevetEleve& AInfos,
                                          const std::vector<uint32_t>& APiliers) {
  TXiRelationElevePilierDeCompetence* t = B->XiRelationElevePilierDeCompetence();
  std::vector<uint32_t> LRelations;
  // The result is a separate list of numbers, complete before the caller changes any level, so
  // those changes cannot disturb the walk.
  for (uint32_t r : t->ListerRelationsDeLEleveSurPalier(AInfos.NumeroEleve, AInfos.NumeroPalier))
    if (std::binary_search(APiliers.begin(), APiliers.end(), t->GetNumeroPilierDeCompetence(r)))
      LRelations.push_back(r);
  return LRelations;
}

// A newly given attestation brings the pillars neither acquired nor marked
// not acquired to the acquired level, dated; a withdrawn one takes the
// acquired level back.
void RepercuterSurLesPiliers(TBaseXiSco* B, const TypeInfosBrevetEleve& AInfos, bool ANouvelle,
                             TDateTime ADate) {
  // Outside the stages this test accepts, the date stays on the brevet record and no pillar moves.
  if (!B->XiPalier()->EstPalier1A3(AInfos.NumeroPalier)) return;
  const std::vector<uint32_t> LPiliers = PiliersEnLectureSeule(B, AInfos.NumeroPalier);
  if (LPiliers.empty()) return;
  const bool LRetiree = ADate == 0;
  // Replacing one date by another is neither a new attestation nor a withdrawal, so the pillars
  // keep their level and their earlier date. LRetiree looks at the new date alone, while ANouvelle
  // also depends on the old one; both cannot be true at once, since one needs a date of 0 and the
  // other a date above 0.
  if (!ANouvelle && !LRetiree) return;
  TXiRelationElevePilierDeCompetence* t = B->XiRelationElevePilierDeCompetence();
  const uint32_t LAcquis = B->XiNiveauDAcquisition()->GetNumeroNiveauAcquis();
  // The pupil-pillar service is asked for only when a relation changes.
  IPtr<IServiceRelationElevePilierDeCompetence> s;
  // Captures s by reference, so the first call fills it and later calls in the loop reuse the same
  // service.
  auto Service = [&] {
    if (!s) s = ServiceRequis<IServiceRelationElevePilierDeCompetence>(B);
    return s;
  };
  for (uint32_t r : RelationsSurPiliers(B, AInfos, LPiliers)) {
    const TypeOrigineCreationNiveauDAcquisition o =
        OrigineDuNiveau(B, t->GetNumeroNiveauDAcquisition(r));
    // With a new attestation, a relation at level 0 has the user's origin and moves to LAcquis
    // with ADate; one at expert, acquired or not acquired is left as it is, date included.
    if (ANouvelle && !CompteAcquis(o) && o != OCNDA_NonAcquis) {
      Service()->ModifierNiveauDAcquisition(r, LAcquis);
      Service()->ModifierDate(r, ADate);
    } else if (LRetiree && CompteAcquis(o)) {
      // Level 0 means no level. An expert level is cleared as well, even if it was there before
      // the attestation, and the relation's date is not touched.
      Service()->ModifierNiveauDAcquisition(r, 0);
    }
  }
}

// The date, then its effect on the competences when asked.
void ModifierDateAttestationSocle(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiInfosBrevetEleve* t = B->XiInfosBrevetEleve();
  const TDateTime LDate = Parametre<TDateTime>(AAppel, u"ADateAttestationSocle");
  // A working copy: the table changes only at Modifier.
  TypeInfosBrevetEleve LInfos = t->Article(AAppel.Numero);
  // Must be computed before the field is overwritten, as it compares the old date with the new.
  // Old 0 and new above 0 gives true; an old date already set gives false, whatever the new one.
  const bool LNouvelle = LInfos.DateAttestationSocle == 0 && LDate > 0;
  LInfos.DateAttestationSocle = LDate;
  t->Modifier(AAppel.Numero, LInfos);
  // LInfos already carries the new date here, which is why LNouvelle is passed separately. Without
  // the flag, only the brevet record changes.
  if (Parametre<bool>(AAppel, u"ARepercuterSurLesCompetences"))
    RepercuterSurLesPiliers(B, LInfos, LNouvelle, LDate);
}

}  // namespace service_infos_brevet_eleve

const TDeclarationService& DeclarationServiceInfosBrevetEleve() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_infos_brevet_eleve;
  // Built once, at the first call, and returned by reference afterwards. Champ names the field
  // where it differs from the method's name without its Modifier prefix, as with
  // NumeroAvisChefDEtablissement. An array method has its own entry under Operations and, when its
  // parameter is a record number, under Liens too: a link given for the single method does not
  // name the array one. Both attestation methods share the same Remplacer, so a change to that
  // handler affects the two.
  static const TDeclarationService d{
      .Nom = u"TServiceInfosBrevetEleve",
      .Interface = IServiceInfosBrevetEleve::IID,
      .Table = &InfosBrevet,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierRelationElevePilier",
                      .Genre = Modification,
                      .Champ = u"NumeroRelationElevePilier",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierEvaluationA2LangueRegionale", .Genre = Modification},
                     {.Methode = u"ModifierAvisChefDEtablissement",
                      .Genre = Modification,
                      .Champ = u"NumeroAvisChefDEtablissement"},
                     {.Methode = u"ModifierNiveauDAcquisitionSocle",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisitionSocle"},
                     {.Methode = u"ModifierNiveauDAcquisitionSocleTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisitionSocle",
                      .Tableau = true},
                     {.Methode = u"ModifierDateAttestationSocle",
                      .Genre = Modification,
                      .Remplacer = &ModifierDateAttestationSocle},
                     {.Methode = u"ModifierDateAttestationSocleTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .Remplacer = &ModifierDateAttestationSocle},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroEleve",
                 .Table = &ElevesBrevet,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroPalier",
                 .Table = &PaliersBrevet,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroRelationElevePilier",
                 .Table = &RelationsElevePilier,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierRelationElevePilier",
                 .Parametre = u"ANumeroRelationElevePilier",
                 .Table = &RelationsElevePilier,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierAvisChefDEtablissement",
                 .Parametre = u"ANumeroAvisChefDEtablissement",
                 .Table = &AvisBrevet,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierNiveauDAcquisitionSocle",
                 .Parametre = u"ANumeroNiveauDAcquisitionSocle",
                 .Table = &NiveauxBrevet,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierNiveauDAcquisitionSocleTableau",
                 .Parametre = u"ANumeroNiveauDAcquisitionSocle",
                 .Table = &NiveauxBrevet,
                 .Controle = ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInfosBrevetEleve);

}  // namespace tessaron
