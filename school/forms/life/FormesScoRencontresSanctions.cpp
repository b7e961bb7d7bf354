// Stored forms of the relations of sanctions, internships, specialities,
// infirmary visits and meeting sessions, and of the meetings.
#include "school/forms/life/FormesScoRencontresSanctions.h"

#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/people/FormesScoRencontresSanctionsOutils.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

namespace {

TS_FORME_RS(TNetRelationSanctionSanctionsPrecedentes, TypeRelationSanctionSanctionsPrecedentes,
            TypeNetRelationSanctionSanctionsPrecedentes,
            RefRS<TXiSanction>(u"IdentSanction", u"NumeroSanction"),
            RefRS<TXiSanction>(u"IdentSanctionPrecedente", u"NumeroSanctionPrecedente"))
TS_FORME_RS(TNetRelationSessionRencontreProfSalle, TypeRelationSessionRencontreProfSalle,
            TypeNetRelationSessionRencontreProfSalle,
            RefRS<TXiProfesseur>(u"IdentProfesseur", u"NumeroProfesseur"),
            RefRS<TXiSalle>(u"IdentSalle", u"NumeroSalle"),
            RefRS<TXiSessionRencontre>(u"IdentSessionRencontre", u"NumeroSessionRencontre"))
TS_FORME_RS(TNetRelationSpecialiteEtablissement, TypeRelationSpecialiteEtablissement,
            TypeNetRelationSpecialiteEtablissement,
            RefRS<TXiSpecialite>(u"IdentSpecialite", u"NumeroSpecialite"),
            RefRS<TXiEtablissement>(u"IdentEtablissement", u"NumeroEtablissement"))
TS_FORME_RS(TNetRelationSpecialiteOption, TypeRelationSpecialiteOption,
            TypeNetRelationSpecialiteOption,
            RefRS<TXiSpecialite>(u"IdentSpecialite", u"NumeroSpecialite"),
            RefRS<TXiOption>(u"IdentOption", u"NumeroOption"))
TS_FORME_RS(TNetRelationStageMaitreDeStage, TypeRelationStageMaitreDeStage,
            TypeNetRelationStageMaitreDeStage, RefRS<TXiStage>(u"IdentStage", u"NumeroStage"),
            RefRS<TXiMaitreDeStage>(u"IdentMaitreDeStage", u"NumeroMaitreDeStage"))
// OrdreHierarchique, absent from the layout, stays 0.
TS_FORME_RS_ANCIENNE(TNetRelationStageMaitreDeStageQRVAvant21_0_0, TypeRelationStageMaitreDeStage,
                     TypeNetRelationStageMaitreDeStageQRVAvant21_0_0,
                     RefRS<TXiStage>(u"IdentStage", u"NumeroStage"),
                     RefRS<TXiMaitreDeStage>(u"IdentMaitreDeStage", u"NumeroMaitreDeStage"))
TS_FORME_RS(TNetRelationStagePeriodeNotation, TypeRelationStagePeriodeNotation,
            TypeNetRelationStagePeriodeNotation, RefRS<TXiStage>(u"IdentStage", u"NumeroStage"),
            RefRS<TXiPeriodeNotation>(u"IdentPeriodeNotation", u"NumeroPeriodeNotation"))
TS_FORME_RS(TNetRelationStageProfesseur, TypeRelationStageProfesseur,
            TypeNetRelationStageProfesseur, RefRS<TXiStage>(u"IdentStage", u"NumeroStage"),
            RefRS<TXiProfesseur>(u"IdentProfesseur", u"NumeroProfesseur"))
TS_FORME_RS(TNetRelationSymptomeMedicalPassageInfirmerie,
            TypeRelationSymptomeMedicalPassageInfirmerie,
            TypeNetRelationSymptomeMedicalPassageInfirmerie,
            RefRS<TXiPassageInfirmerie>(u"NumeroPassageInfirmerie", u"NumeroPassageInfirmerie"),
            RefRS<TXiSymptomeMedical>(u"NumeroSymptomeMedical", u"NumeroSymptomeMedical"))

// No order, no appreciation in the layout.
class TNetRelationStageProfesseurQRVAvant21_0_0
    : public TNetXiScoTypeAncien<TypeRelationStageProfesseur,
                                 TypeNetRelationStageProfesseurQRVAvant21_0_0> {
 public:
  TS_CLASSE(TNetRelationStageProfesseurQRVAvant21_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r = {RefRS<TXiStage>(u"IdentStage", u"NumeroStage"),
         RefRS<TXiProfesseur>(u"IdentProfesseur", u"NumeroProfesseur")};
  }
  void ApresConversionDepuisNet(const TypeNetRelationStageProfesseurQRVAvant21_0_0&,
                                TypeRelationStageProfesseur& m, IPtr<IErreur>&, int32_t) override {
    m.OrdreHierarchique = 0;
    m.Appreciation.clear();
  }
};

std::vector<TReferenceStockee> ReferencesRencontre() {
  return {RefRS<TXiSessionRencontre>(u"IdentSessionRencontre", u"NumeroSessionRencontre"),
          RefRS<TXiEleve>(u"IdentEleve", u"NumeroEleve"),
          RefRS<TXiProfesseur>(u"IdentProfesseur", u"NumeroProfesseur")};
}

// The class, room and best place are not read; NonUrgence is.
TS_FORME_RS_ANCIENNE(TNetRencontreKIVAvant2200, TypeRencontre, TypeNetRencontreKIVAvant2200,
                     RefRS<TXiSessionRencontre>(u"IdentSessionRencontre",
                                                u"NumeroSessionRencontre"),
                     RefRS<TXiEleve>(u"IdentEleve", u"NumeroEleve"),
                     RefRS<TXiProfesseur>(u"IdentProfesseur", u"NumeroProfesseur"))
// The room, best place and NonUrgence are not read.
TS_FORME_RS_ANCIENNE(TNetRencontreAvant2400, TypeRencontre, TypeNetRencontreAvant2400,
                     RefRS<TXiSessionRencontre>(u"IdentSessionRencontre",
                                                u"NumeroSessionRencontre"),
                     RefRS<TXiEleve>(u"IdentEleve", u"NumeroEleve"),
                     RefRS<TXiProfesseur>(u"IdentProfesseur", u"NumeroProfesseur"))

// The kinds whose table a session's resource may be.
constexpr uint64_t KGenresRessourceSession = (1u << static_cast<int>(TypeGenreRessource::Groupe)) |
                                             (1u << static_cast<int>(TypeGenreRessource::Classe));

TXiClientServeur_* TableRessourceSession(TBaseXi* ABase, int64_t AGenre) {
  if (AGenre < 0 || AGenre > 63 || !(KGenresRessourceSession >> AGenre & 1)) return nullptr;
  return TableDeGenre(ABase, InfoType<TypeGenreRessource>(), AGenre, KGenresRessourceSession);
}

}  // namespace

void TNetRelationSessionDeStageRessource::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r = {RefRS<TXiSessionDeStage>(u"IdentSessionDeStage", u"NumeroSessionDeStage")};
}

void TNetRelationSessionDeStageRessource::ApresConversionDepuisNet(
    const TypeNetRelationSessionDeStageRessource& s, TypeRelationSessionDeStageRessource& m,
    IPtr<IErreur>& e, int32_t) {
  TXiClientServeur_* t = TableRessourceSession(GetBase(), s.GenreRessource);
  if (!t) {
    m.NumeroRessource = 0;
    ErreurConversionLecture(e, Charger(RS_RessourceInexistante));
    return;
  }
  m.NumeroRessource = TraduireIdentEnNumero(t, s.IdentRessource, true, GetTable(), e);
}

void TNetRelationSessionDeStageRessource::ApresConversionVersNet(
    const TypeRelationSessionDeStageRessource& m, TypeNetRelationSessionDeStageRessource& s,
    IPtr<IErreur>& e, uint32_t, int32_t) {
  TXiClientServeur_* t = TableRessourceSession(GetBase(), static_cast<int64_t>(m.GenreRessource));
  if (!t) {
    s.IdentRessource = 0;
    ErreurConversionEcriture(e, Charger(RS_RessourceInexistante));
    return;
  }
  s.IdentRessource = TraduireNumeroEnIdent(t, m.NumeroRessource, true, GetTable(), e);
}

void TNetRencontre::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r = ReferencesRencontre();
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationRelationSanctionSanctionsPrecedentes() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONSANCTIONSANCTIONSPRECEDENTES",
                    &TXiRelationSanctionSanctionsPrecedentes::ClasseStatique(),
                    &ConstruireForme<TNetRelationSanctionSanctionsPrecedentes>,
                    DepuisTousProduitsRS(KVersionRencSanc22));
  return d;
}

const TDeclarationTableStockee& DeclarationRelationSessionDeStageRessource() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSESSIONDESTAGERESSOURCE", &TXiRelationSessionDeStageRessource::ClasseStatique(),
      &ConstruireForme<TNetRelationSessionDeStageRessource>,
      DepuisProduits(KVersionRencSanc20, KVersionRencSanc20, TypeVersion{10, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationRelationSessionRencontreProfSalle() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSESSIONRENCONTREPROFSALLE", &TXiRelationSessionRencontreProfSalle::ClasseStatique(),
      &ConstruireForme<TNetRelationSessionRencontreProfSalle>,
      DepuisProduits(KVersionRencSanc20, TypeVersion(), KVersionRencSanc20));
  return d;
}

const TDeclarationTableStockee& DeclarationRelationSpecialiteEtablissement() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSPECIALITEETABLISSEMENT", &TXiRelationSpecialiteEtablissement::ClasseStatique(),
      &ConstruireForme<TNetRelationSpecialiteEtablissement>,
      DepuisProduits(KVersionRencSanc20, KVersionRencSanc20, TypeVersion()));
  return d;
}

const TDeclarationTableStockee& DeclarationRelationSpecialiteOption() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONSPECIALITEOPTION", &TXiRelationSpecialiteOption::ClasseStatique(),
                    &ConstruireForme<TNetRelationSpecialiteOption>,
                    DepuisProduits(KVersionRencSanc20, KVersionRencSanc20, TypeVersion()));
  return d;
}

const TDeclarationTableStockee& DeclarationRelationStageMaitreDeStage() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONSTAGEMAITREDESTAGE", &TXiRelationStageMaitreDeStage::ClasseStatique(),
        &ConstruireForme<TNetRelationStageMaitreDeStage>,
        DepuisProduits(KVersionRencSanc20, KVersionRencSanc20, TypeVersion{10, 0, 0, 0}));
    r.FormesAnciennes = {
        {TypeVersion{21}, &ConstruireForme<TNetRelationStageMaitreDeStageQRVAvant21_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationStagePeriodeNotation() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSTAGEPERIODENOTATION", &TXiRelationStagePeriodeNotation::ClasseStatique(),
      &ConstruireForme<TNetRelationStagePeriodeNotation>, DepuisTousProduitsRS(KVersionRencSanc22));
  return d;
}

const TDeclarationTableStockee& DeclarationRelationStageProfesseur() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONSTAGEPROFESSEUR", &TXiRelationStageProfesseur::ClasseStatique(),
        &ConstruireForme<TNetRelationStageProfesseur>,
        DepuisProduits(KVersionRencSanc20, KVersionRencSanc20, TypeVersion{11, 0, 0, 0}));
    r.FormesAnciennes = {
        {TypeVersion{21}, &ConstruireForme<TNetRelationStageProfesseurQRVAvant21_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationSymptomeMedicalPassageInfirmerie() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE",
                    &TXiRelationSymptomeMedicalPassageInfirmerie::ClasseStatique(),
                    &ConstruireForme<TNetRelationSymptomeMedicalPassageInfirmerie>,
                    DepuisTousProduitsRS(KVersionRencSanc22));
  return d;
}

const TDeclarationTableStockee& DeclarationRencontre() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RENCONTRE", &TXiRencontre::ClasseStatique(), &ConstruireForme<TNetRencontre>,
        DepuisProduits(KVersionRencSanc20, TypeVersion(), KVersionRencSanc20));
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetRencontreKIVAvant2200>},
                         {TypeVersion{24}, &ConstruireForme<TNetRencontreAvant2400>}};
    return r;
  }();
  return d;
}

void AjouterDeclarationsSanctionsRencontres(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d : {&DeclarationRelationSanctionSanctionsPrecedentes(),
                                            &DeclarationRelationSessionDeStageRessource(),
                                            &DeclarationRelationSessionRencontreProfSalle(),
                                            &DeclarationRelationSpecialiteEtablissement(),
                                            &DeclarationRelationSpecialiteOption(),
                                            &DeclarationRelationStageMaitreDeStage(),
                                            &DeclarationRelationStagePeriodeNotation(),
                                            &DeclarationRelationStageProfesseur(),
                                            &DeclarationRelationSymptomeMedicalPassageInfirmerie(),
                                            &DeclarationRencontre(),
                                            &DeclarationReportPunition(),
                                            &DeclarationRetard(),
                                            &DeclarationSanction(),
                                            &DeclarationSecteurDActivite(),
                                            &DeclarationSessionDeStage(),
                                            &DeclarationSessionDeStageHistorique(),
                                            &DeclarationSessionRencontre(),
                                            &DeclarationSiegeSocial(),
                                            &DeclarationSignature(),
                                            &DeclarationSMSEnvoye(),
                                            &DeclarationSMSType()})
    AListe.push_back(d);
}

}  // namespace tessaron
