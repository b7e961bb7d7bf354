// The monitoring report: the information document against a golden text
// (fixed clock, version and memory), the quarter-hour threshold of old
// transfers and locks, the report stopping at a missing service with what
// it wrote kept, the statistics' date and its offset, and the school base's
// statistics (history years, journal of operations, attached documents).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/XMLUtils.h"
#include "network/tests/ServeurNeutreEssai.h"
#include "protocol/EtatModeExclusif.h"
#include "protocol/TransfertFlux.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "server/CvMemory.h"
#include "server/GestionAProposBase.h"
#include "server/ImplInfosSurveillanceServeurDonneesSco.h"

namespace tessaron {
namespace infos_surveillance_test {

// 17/12/2026 10:30:00.250 UTC.
const TInstantMural KMaintenant = TInstantMural(std::chrono::milliseconds(1797503400250LL));

// Serves the same instant on each reading, so the quarter-hour threshold and the statistics' date
// come out identical from run to run. It takes effect once a TSubstitutionHorlogeMurale is built
// on it, as the fixture below does.
class THorlogeSurveillance : public IHorlogeMurale {
 public:
  TInstantMural Maintenant() override { return KMaintenant; }
};

// The process's time zone for the scope of the object.
class TFuseauSurveillance {
 public:
  // POSIX zone strings count west of Greenwich as positive: "CET-1" is one hour ahead of UTC and
  // "<-0330>3:30" three and a half hours behind. TZ belongs to the whole process, so while one of
  // these objects lives every local-time conversion follows it.
  explicit TFuseauSurveillance(const char* AFuseau) {
    // The old value is copied into a string before setenv, because the pointer getenv returns may
    // not survive a change of the variable. The comma keeps both assignments under the if, so the
    // flag tells an unset TZ apart from one set to an empty text.
    if (const char* a = std::getenv("TZ")) FAncien = a, FAvaitAncien = true;
    ::setenv("TZ", AFuseau, 1);
    ::tzset();
  }
  // Puts back the exact earlier state, unsetting TZ when there was none, then calls tzset so that
  // the C library drops the zone it had loaded. Objects may be nested if they are destroyed in
  // reverse order, each restoring what it found.
  ~TFuseauSurveillance() {
    if (FAvaitAncien)
      ::setenv("TZ", FAncien.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::string FAncien;
  bool FAvaitAncien = false;
};

class TInformationSurveillance : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationSurveillance, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationSurveillance() : TObjetInterfacable(true) {}
  TypeVersion GetVersion() override { return {24, 0, 5, 17}; }
  UString GetNomProduit() override { return u"KIV"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
};

class TServeurSurveillance : public essai::TServeurNeutreEssai {
 public:
  bool EstActif() override { return true; }
  // Each kind receives its index plus one, so no two kinds share a count. The 2 expected for the
  // HTTP server can therefore only come from the kind at index 1, and a sum that took the wrong
  // kinds is likely to miss 45.
  void GetNbConnectesParGenre(TypeNbConnectesParGenre& ANb) override {
    for (size_t i = 0; i < TypeNbConnectesParGenre::Nombre; ++i)
      ANb[i] = static_cast<int32_t>(i + 1);
  }
};

class TEtatSurveillance : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
 public:
  TS_CLASSE(TEtatSurveillance, TObjetInterfacable)
  TS_INTERFACES(IConsultationEtatModeExclusif)
  TEtatSurveillance() : TObjetInterfacable(true) {}
  // Answers the opposite of EstVerrouille, so a report that exchanged the two values would no
  // longer match the reference document.
  bool ModeExclusifEnCours() override { return true; }
  bool EstVerrouille() override { return false; }
  // The comparison is strict: a lock placed exactly at the limit is left out. The caller supplies
  // the limit, so the fifteen minutes are decided by the code under test and not here.
  TypeTableauInfosAnciensVerrous GetAnciensVerrous(TDateTime ALimite) override {
    TypeTableauInfosAnciensVerrous r;
    for (const TypeInfosAncienVerrous& v : Verrous)
      if (v.DateMiseVerrou < ALimite) r.push_back(v);
    return r;
  }
  TypeTableauInfosAnciensVerrous Verrous;
};

// Keeps the transfers it is given, old when created strictly before the limit,
// as the real manager does.
class TTransfertsSurveillance : public TObjetInterfacable,
                                public virtual IGestionnaireTransfertFluxServeur {
 public:
  TS_CLASSE(TTransfertsSurveillance, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireTransfertFluxServeur)
  TTransfertsSurveillance() : TObjetInterfacable(true) {}
  uint32_t DemanderInfosFlux(int32_t, const IPtr<TInfosFlux>&, IPtr<TInfosFlux>&,
                             int64_t&) override {
    return 0;
  }
  int32_t DemanderFlux(int32_t, uint32_t, uint32_t, uint8_t*, uint32_t) override { return 0; }
  uint32_t EnvoyerInfosFlux(int32_t, const IPtr<TInfosFlux>&, int64_t) override { return 0; }
  int32_t EnvoyerFlux(int32_t, uint32_t, uint32_t, const uint8_t*, uint32_t) override { return 0; }
  IPtr<TInfosFlux> TerminerTransfert(int32_t, uint32_t, bool) override { return nullptr; }
  void AnnulerTransfertsClient(int32_t) override {}
  int32_t GetNombreTransferts() override { return static_cast<int32_t>(Transferts.size()); }
  // Writes an empty element only as a marker. In the reference document it shows where the report
  // calls the manager: after the total size and before the count of old locks.
  void EcrireStatistiques(const TNoeudXML& AElement) override {
    AjouterElementXml(AElement, u"StatistiquesTransfertsFlux", u"");
  }
  // The output is cleared first, so entries from an earlier call never mix with the new ones, and
  // the returned count equals the size of the array. The order is the one in which the transfers
  // were added.
  int32_t GetInfosTransferts(TypeTableauInfosTransferts& AInfos, TDateTime ALimite) override {
    AInfos.clear();
    for (const TypeInfosTransfert& t : Transferts)
      if (t.DateDebut < ALimite) AInfos.push_back(t);
    return static_cast<int32_t>(AInfos.size());
  }
  // Counts recent transfers as well as old ones, whatever their date. The accumulator has 64 bits
  // because the threshold test adds a single transfer of 5368709120 bytes, already past what 32
  // bits hold.
  int64_t GetTailleTotaleFlux() override {
    int64_t n = 0;
    for (const TypeInfosTransfert& t : Transferts) n += t.TailleTotale;
    return n;
  }
  TypeTableauInfosTransferts Transferts;
};

class TRepertoiresSurveillance : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TRepertoiresSurveillance, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  TRepertoiresSurveillance() : TObjetInterfacable(true) {}
  void DefinirRepertoire(const UString&, const UString&, const UString&, bool) override {}
  void SupprimerRepertoire(const UString&) override {}
  // Only the code BASECOURANTE gives a folder; another code gives an empty path. A report asking
  // under a different code would thus fail the folder test.
  void GetRepertoire(const UString& ACode, UString& AChemin) override {
    AChemin = ACode == u"BASECOURANTE" ? UString(u"/donnees/bases") : UString();
  }
  void GetCodeCategorie(const UString&, UString&) override {}
  void ExtraireCode(const UString&, UString&) override {}
  void RemplacerCodeParChemin(const UString& ATexte, UString& AResultat) override {
    AResultat = ATexte;
  }
  void RemplacerCheminParCode(const UString& ATexte, UString& AResultat) override {
    AResultat = ATexte;
  }
  void ListerBases(const std::vector<UString>&, UString&) override {}
  void ChargerRepertoires() override {}
};

// Registers fake services so that the report can run without a real server or base. The folders
// manager is left out on purpose: the tests need its absence as the normal case, and the one that
// wants it adds it locally.
class InfosSurveillance : public ::testing::Test {
 protected:
  InfosSurveillance() {
    // The two figures are in kB and add up: 1048576 + 2097152 = 3145728 kB, times 1024 gives the
    // 3221225472 bytes expected in TAILLEPROCESSUS. That total is over 32 bits, so a narrower size
    // would show.
    TMemory::SetLecteurSmaps(
        [] { return std::string("Private_Clean: 1048576 kB\nPrivate_Dirty: 2097152 kB\n"); });
    FExtensions.Ajouter(IInformationApplication::IID, Nouveau<TInformationSurveillance>());
    FExtensions.Ajouter(IServeur::IID, Nouveau<TServeurSurveillance>());
    // Etat and Transferts are registered through the fixture's own pointers, so a test can add
    // locks and transfers after construction and the report will see them.
    FExtensions.Ajouter(IConsultationEtatModeExclusif::IID, Etat);
    FExtensions.Ajouter(IGestionnaireTransfertFluxServeur::IID, Transferts);
  }
  // The reader is set on the class and not on an object, so it would outlive the test; clearing it
  // keeps later tests from reading the invented memory figures.
  ~InfosSurveillance() override { TMemory::SetLecteurSmaps(nullptr); }

  // The information document's root as the SOAP operation builds it.
  UString Informations() {
    // The document is local, so the method returns the text of the root and not a node tied to a
    // document about to be destroyed.
    TDocumentXML d;
    const TNoeudXML r = d.Nouveau(u"ROOT");
    Nouveau<TInfosSurveillanceServeurDonneesSco>()->AjouterInformations(r);
    return r.Xml();
  }
  TDateTime Maintenant() { return MaintenantSurveillance(); }

  // The order of the members matters. The clock exists before the substitution built from it and
  // is destroyed after it; FExtensions comes last, so it is destroyed first, while the objects
  // registered through it are still held by Etat and Transferts.
  TFuseauSurveillance FFuseau{"UTC0"};
  THorlogeSurveillance FHorloge;
  TSubstitutionHorlogeMurale FSubstitution{FHorloge};
  IPtr<TEtatSurveillance> Etat = Nouveau<TEtatSurveillance>();
  IPtr<TTransfertsSurveillance> Transferts = Nouveau<TTransfertsSurveillance>();
  TInscriptionExtensions FExtensions;
};

// Without base, folders manager, transfer or lock: four zero counts and no
// per-transfer or per-lock element; the desktop clients' six counters summed.
TEST_F(InfosSurveillance, SansBaseNiTransfertDocumentDeReference) {
  // Compares the whole text, so an added, missing or displaced element fails as surely as a wrong
  // value. REPERTOIREBASE is absent altogether without a folders manager, whereas the base's name
  // stays as an empty element.
  EXPECT_EQ(Informations(),
            u"<ROOT><VERSION>24.0.5.17</VERSION><TAILLEPROCESSUS>3221225472</TAILLEPROCESSUS>"
            u"<NOMBASECOMPLET/><BASECHARGEE>false</BASECHARGEE><BASEENSERVICE>true</BASEENSERVICE>"
            u"<MODEEXCLUSIF>true</MODEEXCLUSIF><VERROUMODEEXCLUSIFSERVEUR>false</"
            u"VERROUMODEEXCLUSIFSERVEUR>"
            u"<NOMBRECLIENTSCONNECTES>45</NOMBRECLIENTSCONNECTES>"
            u"<NOMBRESERVEURHTTPCONNECTES>2</NOMBRESERVEURHTTPCONNECTES>"
            u"<NOMBREFLUXENATTENTE>0</NOMBREFLUXENATTENTE><NOMBREANCIENSFLUXENATTENTE>0</"
            u"NOMBREANCIENSFLUXENATTENTE>"
            u"<TAILLETOTALEFLUXENATTENTE>0</TAILLETOTALEFLUXENATTENTE><StatistiquesTransfertsFlux/>"
            u"<NOMBREANCIENSVERROUSMODEEXCLUSIF>0</NOMBREANCIENSVERROUSMODEEXCLUSIF>"
            u"<NOMBREOBJETSGDI>0</NOMBREOBJETSGDI></ROOT>");
}

// A transfer created exactly 15 minutes ago is not old, one a millisecond
// earlier is; the same for locks; sizes summed on 64 bits.
TEST_F(InfosSurveillance, UnQuartDHeureExactNestPasAncien) {
  // Dates are counted in days, so fifteen minutes are 15/1440 of a day and a millisecond is
  // 1/86400000.
  const double LQuart = 15.0 / 1440.0;
  const double LMilliseconde = 1.0 / 86400000.0;
  const TDateTime LSeuil = SeuilAnciensSurveillance(Maintenant());
  // An exact comparison of doubles, without tolerance: the threshold has to be obtained by this
  // very subtraction. Were it rounded, the transfer dated at LSeuil below could fall on the wrong
  // side of the strict comparison.
  EXPECT_EQ(LSeuil.Valeur, Maintenant().Valeur - LQuart);
  TypeInfosTransfert t;
  t.NomClasse = u"TGestionFluxBase";
  t.IdentClient = 7;
  t.VersionClient = u"24.0.5";
  t.Sens = TF_Exploitation;
  // With the clock at 10:30:00.250 the threshold is 10:15:00.250. The first transfer sits exactly
  // on it and must count as pending but not as old.
  t.DateDebut = LSeuil;
  t.TailleTotale = int64_t{5} << 30;
  t.Position = 1024;
  Transferts->Transferts.push_back(t);
  t.Sens = TF_Production;
  // The same variable is reused, so class, client, version and position carry over to the second
  // transfer; only direction, date and size change. Its date is 10:15:00.249, just under the
  // threshold.
  t.DateDebut = LSeuil.Valeur - LMilliseconde;
  t.TailleTotale = 10;
  Transferts->Transferts.push_back(t);
  TypeInfosAncienVerrous v;
  v.IdentConnexion = 9;
  v.VersionClient = u"24.0";
  // A value put there only to be looked for at the end: it must not appear anywhere in the report.
  v.Poste = u"secret";
  v.DateMiseVerrou = LSeuil;
  Etat->Verrous.push_back(v);
  v.DateMiseVerrou = LSeuil.Valeur - LMilliseconde;
  Etat->Verrous.push_back(v);

  // Both transfers would print 10:15:00, since the text stops at the second. The treatment
  // "Production" and the size 10 are what identify the one reported. The total still covers both:
  // 5368709120 + 10 = 5368709130.
  const UString x = Informations();
  EXPECT_NE(x.find(u"<NOMBREFLUXENATTENTE>2</NOMBREFLUXENATTENTE>"
                   u"<NOMBREANCIENSFLUXENATTENTE>1</NOMBREANCIENSFLUXENATTENTE>"
                   u"<INFOSANCIENSFLUX><TRAITEMENT>Production</"
                   u"TRAITEMENT><NOMCLASSE>TGestionFluxBase</NOMCLASSE>"
                   u"<IDENTCLIENT>7</IDENTCLIENT><VERSIONCLIENT>24.0.5</VERSIONCLIENT>"
                   u"<DATEDEBUTTRANSFERT>17/12/2026 10:15:00</DATEDEBUTTRANSFERT>"
                   u"<TAILLETOTALE>10</TAILLETOTALE><POSITION>1024</POSITION></INFOSANCIENSFLUX>"
                   u"<TAILLETOTALEFLUXENATTENTE>5368709130</TAILLETOTALEFLUXENATTENTE>"),
            UString::npos)
      << VersUtf8(x);
  // The two locks differ only by a millisecond that the printed date does not show, so the count
  // of 1 followed by a single element is what proves that the lock on the threshold was left out.
  EXPECT_NE(
      x.find(u"<NOMBREANCIENSVERROUSMODEEXCLUSIF>1</NOMBREANCIENSVERROUSMODEEXCLUSIF>"
             u"<INFOSANCIENSVERROUS><IDENTCLIENT>9</IDENTCLIENT><VERSIONCLIENT>24.0</VERSIONCLIENT>"
             u"<DATEMISEVERROU>17/12/2026 10:15:00</DATEMISEVERROU></INFOSANCIENSVERROUS>"),
      UString::npos)
      << VersUtf8(x);
  EXPECT_EQ(x.find(u"secret"), UString::npos) << "the station is not reported";
}

// No base is loaded here, yet the folder is reported: it depends on the manager alone. It comes
// between the process size and the base's name, which is still empty.
TEST_F(InfosSurveillance, DossierDeLaBaseSeulementAvecLeGestionnaire) {
  TInscriptionExtensions LRepertoires(IGestionnaireRepertoire::IID,
                                      Nouveau<TRepertoiresSurveillance>());
  EXPECT_NE(
      Informations().find(u"<TAILLEPROCESSUS>3221225472</TAILLEPROCESSUS>"
                          u"<REPERTOIREBASE>/donnees/bases</REPERTOIREBASE><NOMBASECOMPLET/>"),
      UString::npos);
}

// A missing transfer manager stops the report with the accessor's error;
// what was appended stays.
TEST_F(InfosSurveillance, ServiceManquantArreteLeRapportSansRienRetirer) {
  FExtensions.Retirer(IGestionnaireTransfertFluxServeur::IID);
  TDocumentXML d;
  // The root is held outside the call that throws, so the part already written can be read
  // afterwards.
  const TNoeudXML r = d.Nouveau(u"ROOT");
  EXPECT_THROW(Nouveau<TInfosSurveillanceServeurDonneesSco>()->AjouterInformations(r), Exception);
  const UString x = r.Xml();
  // The closing ROOT tag right after the HTTP count proves two things at once: the elements before
  // the failure are kept, and nothing is written once the service is found missing.
  EXPECT_NE(x.find(u"<NOMBRESERVEURHTTPCONNECTES>2</NOMBRESERVEURHTTPCONNECTES></ROOT>"),
            UString::npos)
      << VersUtf8(x);
  // Both services are now absent. A new document is used because the first one still holds the
  // elements appended before its failure.
  FExtensions.Retirer(IConsultationEtatModeExclusif::IID);
  TDocumentXML d2;
  EXPECT_THROW(
      Nouveau<TInfosSurveillanceServeurDonneesSco>()->AjouterInformations(d2.Nouveau(u"ROOT")),
      Exception);
}

// The statistics' date with its milliseconds and the local offset, "Z" at
// none; without base nothing follows the version.
TEST_F(InfosSurveillance, StatistiquesDateAvecDecalage) {
  // One instant, 10:30:00.250 UTC, seen from three zones. The half-hour case makes sure that the
  // minutes of the offset are applied and printed: 10:30 less 3:30 gives 07:00 and "-03:30".
  const std::pair<const char*, const char16_t*> LCas[] = {
      {"UTC0",
       u"<statistiques><date>2026-12-17T10:30:00.250Z</date><version>24.0.5.17</version></"
       u"statistiques>"},
      {"CET-1",
       u"<statistiques><date>2026-12-17T11:30:00.250+01:00</date><version>24.0.5.17</version></"
       u"statistiques>"},
      {"<-0330>3:30",
       u"<statistiques><date>2026-12-17T07:00:00.250-03:30</date><version>24.0.5.17</version></"
       u"statistiques>"},
  };
  for (const auto& [f, x] : LCas) {
    // Built anew on each pass, so its destructor returns to the fixture's UTC0 before the next
    // zone is set.
    TFuseauSurveillance LFuseau(f);
    TDocumentXML d;
    const TNoeudXML r = d.Nouveau(u"statistiques");
    Nouveau<TInfosSurveillanceServeurDonneesSco>()->AjouterStatistiques(r);
    EXPECT_EQ(r.Xml(), x) << f;
  }
}

// Works on an in-memory base initialised empty, with records written straight into its tables.
// Tests add records first and call Statistiques after, since the figures are taken at the time of
// the call.
class StatistiquesBaseSco : public ::testing::Test {
 protected:
  StatistiquesBaseSco() { Base->InitialiserBaseVide(); }
  // Base is a raw pointer that no smart pointer holds, so the fixture has to destroy it itself.
  ~StatistiquesBaseSco() override { Base->Detruire(); }

  // The "base" element of the statistics.
  TNoeudXML Statistiques() {
    // Each call builds a new "statistiques" root in the fixture's document. The document is a
    // member so that the returned node still has its document when the test reads it.
    const TNoeudXML r = FDocument.Nouveau(u"statistiques");
    TInfosSurveillanceServeurDonneesSco::AjouterStatistiquesBase(r, *Base);
    return SelectionnerNoeud(r, u"base");
  }
  // Written past the reference checks: only its year is read.
  void Historique(uint32_t AAnnee) {
    TypeHistorique h;
    Base->XiHistorique()->ValeursParDefaut(h);
    h.Ident = Base->XiHistorique()->IdentProchain();
    h.Annee = AAnnee;
    // A new pupil number for each record, so two histories of the same year remain two separate
    // records. No such pupil exists in the base.
    h.NumeroEleve = ++FEleveHistorique;
    // An ASSERT in a helper leaves only the helper: the calling test goes on, though it is marked
    // as failed.
    ASSERT_NE(Base->XiHistorique()->DoCreer(&h), 0u);
  }
  // ADate is a number of days with the time as its fraction. Zero stands for an entry without a
  // date, which the journal treats apart.
  void Information(double ADate, TypeInfoBaseOperation AOperation) {
    TypeInformationBase i;
    Base->XiInformationBase()->ValeursParDefaut(i);
    i.Date = ADate;
    i.Operation = AOperation;
    ASSERT_NE(Base->XiInformationBase()->CreerArticle(i), 0u);
  }

  TBaseXiSco* Base = CreerNonCompte<TBaseXiSco>();
  TDocumentXML FDocument;
  uint32_t FEleveHistorique = 0;
};

// An empty base: every table's count 0, the groups' comments in place, an
// empty journal without child, history without "mini"/"maxi".
TEST_F(StatistiquesBaseSco, BaseVide) {
  const TNoeudXML b = Statistiques();
  ASSERT_TRUE(b);
  std::u16string LNoms;
  // Flattens the children into one string, comments marked by "#", so a single comparison checks
  // the tables, their order and the comments that separate the groups.
  for (const TNoeudXML& n : b.Enfants())
    LNoms += (n.TypeNoeud() == COMMENT_NODE ? u"#" + n.Valeur() : n.Nom()) + u",";
  EXPECT_EQ(LNoms,
            u"EtablissementBase,Professeur,Eleve,InspecteurPedagogique,# "
            u",CahierDeTexte,QCM,ExecutionQCM,# ,"
            u"Progression,DossierProgression,# "
            u",InformationBase,#Documents,DocJointEleve,DocumentJoint,# ,"
            u"Devoir,NoteDEleve,MasqueNote,# ,AbsenceEleve,#Vie scolaire,Retard,Punition,Sanction,"
            u"AbsenceInternat,AbsenceRepas,PassageInfirmerie,MemoEleve,Dispense,# "
            u",ObservationIndividuEleve,"
            u"OrientationEleve,Historique,# ,Stage,");
  EXPECT_EQ(LireAttributXml(SelectionnerNoeud(b, u"InformationBase"), u"nombre"), u"0");
  EXPECT_EQ(SelectionnerNoeud(b, u"InformationBase").NombreFils(), 0);
  const TNoeudXML h = SelectionnerNoeud(b, u"Historique");
  EXPECT_EQ(LireAttributXml(h, u"nombre"), u"0");
  EXPECT_FALSE(h.AAttribut(u"mini") || h.AAttribut(u"maxi"));
  // DocumentJoint is the exception among the tables: it has no "nombre", and its count of files is
  // given in "estUnFichier", present even at zero.
  EXPECT_FALSE(SelectionnerNoeud(b, u"DocumentJoint").AAttribut(u"nombre"));
  EXPECT_EQ(LireAttributXml(SelectionnerNoeud(b, u"DocumentJoint"), u"estUnFichier"), u"0");
}

// History years counted distinct, with their bounds; one year gives equal
// bounds.
TEST_F(StatistiquesBaseSco, AnneesDeLHistorique) {
  // Two records for the same year must give 1, which tells a count of distinct years from a count
  // of records.
  Historique(2021);
  Historique(2021);
  TNoeudXML h = SelectionnerNoeud(Statistiques(), u"Historique");
  EXPECT_EQ(LireAttributXml(h, u"nombre"), u"1");
  EXPECT_EQ(LireAttributXml(h, u"mini"), u"2021");
  EXPECT_EQ(LireAttributXml(h, u"maxi"), u"2021");
  // Four records now cover three years. 2019 is added after 2021, so the lower bound cannot simply
  // be the first year met.
  Historique(2019);
  Historique(2024);
  h = SelectionnerNoeud(Statistiques(), u"Historique");
  EXPECT_EQ(LireAttributXml(h, u"nombre"), u"3");
  EXPECT_EQ(LireAttributXml(h, u"mini"), u"2019");
  EXPECT_EQ(LireAttributXml(h, u"maxi"), u"2024");
}

// The oldest entry first ("premier", dated unless its date is 0; ties on
// the date go to the greater operation), then one item per operation in
// ascending order with its count.
TEST_F(StatistiquesBaseSco, JournalDesOperations) {
  // The entries are not in date order, and two share 45000.25. Between those two, Conversion is
  // the greater operation and so becomes "premier".
  Information(46000.5, IBO_Conversion);
  Information(45000.25, IBO_Conversion);
  Information(45000.25, IBO_Creation);
  Information(47000, IBO_Conversion);
  const TNoeudXML e = SelectionnerNoeud(Statistiques(), u"InformationBase");
  EXPECT_EQ(LireAttributXml(e, u"nombre"), u"4");
  const TNoeudXML p = SelectionnerNoeud(e, u"premier");
  EXPECT_EQ(LireTexteNoeud(p), LibelleInfoBaseOperation(IBO_Conversion));
  // Day 45000 is 15/03/2023, and the fraction .25 is a quarter of a day, hence 06:00.
  EXPECT_EQ(LireAttributXml(p, u"date"), u"15/03/2023 06:00");
  // The entry shown as "premier" is counted again in its operation's item: one Creation and three
  // Conversion make up the total of 4.
  const std::vector<TNoeudXML> LItems = SelectionnerNoeuds(e, u"item");
  ASSERT_EQ(LItems.size(), 2u);
  EXPECT_EQ(LireTexteNoeud(LItems[0]), LibelleInfoBaseOperation(IBO_Creation));
  EXPECT_EQ(LireAttributXml(LItems[0], u"nombre"), u"1");
  EXPECT_EQ(LireTexteNoeud(LItems[1]), LibelleInfoBaseOperation(IBO_Conversion));
  EXPECT_EQ(LireAttributXml(LItems[1], u"nombre"), u"3");
}

TEST_F(StatistiquesBaseSco, JournalSansDateNeDonnePasDeDate) {
  Information(0, IBO_Creation);
  // The element must be there with its label even when the date is missing; only the attribute is
  // dropped.
  const TNoeudXML p = SelectionnerNoeud(Statistiques(), u"InformationBase/premier");
  ASSERT_TRUE(p);
  EXPECT_FALSE(p.AAttribut(u"date"));
}

// Attached documents count the files, not the links; homework counts those
// with a corrected file; exemptions count their distinct subjects.
TEST_F(StatistiquesBaseSco, CompteursParticuliers) {
  // Written without the tables' checks (no teacher, pupil or subject
  // here), each with an Ident of its own, and a label or dates of its own:
  // the documents' and exemptions' keys are unique.
  uint32_t LDocument = 0;
  // Two files and one link: the expected 2 shows that the link is left out.
  for (TypeNatureLienExterne n : {DJ_Fichier, DJ_URL, DJ_Fichier}) {
    TypeDocumentJoint d;
    Base->XiDocumentJoint()->ValeursParDefaut(d);
    d.LienExterne.NatureDocument = n;
    d.Ident = 100000 + ++LDocument;
    d.LienExterne.LibellePublie = U(std::to_string(LDocument));
    ASSERT_NE(Base->XiDocumentJoint()->DoCreer(&d), 0u);
  }
  double LDate = 1;
  for (uint32_t m : {3u, 3u, 5u}) {
    TypeDispense d;
    Base->XiDispense()->ValeursParDefaut(d);
    d.NumeroMatiere = m;
    d.Ident = 100000 + static_cast<uint32_t>(LDate);
    // Both dates take the value before the increment, so each exemption lasts one day: 1, then 2,
    // then 3. The Ident above is computed from the same value and must stay ahead of this line.
    d.DateDebut = d.DateFin = LDate++;
    ASSERT_NE(Base->XiDispense()->DoCreer(&d), 0u);
  }
  const TNoeudXML b = Statistiques();
  EXPECT_EQ(LireAttributXml(SelectionnerNoeud(b, u"DocumentJoint"), u"estUnFichier"), u"2");
  EXPECT_EQ(LireAttributXml(SelectionnerNoeud(b, u"Dispense"), u"nombre"), u"3");
  // Subjects 3, 3 and 5 give three exemptions but two distinct subjects.
  EXPECT_EQ(LireAttributXml(SelectionnerNoeud(b, u"Dispense"), u"matieresConcernees"), u"2");
}

}  // namespace infos_surveillance_test
}  // namespace tessaron
