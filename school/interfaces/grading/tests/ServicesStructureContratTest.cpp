// The contract of the school structure and pupils' membership services'
// declarations: each interface under its GUID with its methods in slot
// order; and the bytes of the membership service's own values (the parts
// per pupil, the refusal causes of a group addition) as they cross the wire.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/InterlocuteurDistant.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_MEF.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"

namespace tessaron {
namespace contrat_structure {
namespace {

// Only the static type of the null pointer matters: it tells InterfaceInvocableDe which interface
// is meant. The address of the descriptor it refers to is returned, not a copy, so the registry
// lookup in the contract test can be compared by identity. That descriptor must therefore outlive
// the table that keeps its address.
template <class I>
const TInterfaceInvocable* De() {
  return &InterfaceInvocableDe(static_cast<I*>(nullptr));
}

// One expected interface: the descriptor under test beside the literal values it must show. The
// literals are written out by hand and not derived from the descriptor, otherwise the comparison
// would prove nothing.
struct TContrat {
  const TInterfaceInvocable* Interface;
  // Text form with braces and upper-case digits. It is compared as a string with the descriptor's
  // GUID once that is converted to UTF-8, so a difference in letter case alone would fail.
  const char* Guid;
  // Names in slot order, leaving out the three slots that NombreMethodes counts on top of these.
  // The position matters as much as the spelling: two neighbours swapped make the vectors unequal
  // although their sizes agree.
  std::vector<std::string> Methodes;
};

// From the Parts: GUIDs and slot order (an array variant right after its
// operation on one record).
std::vector<TContrat> Contrats() {
  // The order of the entries is tied to LNombres in the test below, which is read with the same
  // index. An interface inserted here needs its count inserted at the same position there, and a
  // method added to an interface changes both its list and its count.
  return {
      {De<IServiceClasse>(),
       "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}",
       {
           "Creer",
           "CreerInfosCompletAvecContraintes",
           "ModifierNom",
           "ModifierInfos",
           "ModifierInfosTableau",
           "ModifierEffectif",
           "ModifierEffectifTableau",
           "ModifierCouleur",
           "ModifierCouleurTableau",
           "ModifierNomDivisionGEP",
           "ModifierAttributBulletinPersonnalise",
           "ModifierAttributRelevePersonnalise",
           "ModifierAttributRelevePersonnaliseTableau",
           "ModifierPublierBrevet",
           "ModifierPublierBrevetTableau",
           "ModifierDatePublierBrevet",
           "ModifierDatePublierBrevetTableau",
           "ModifierPublierCompetence",
           "ModifierSuffixePourGroupe",
           "ModifierMaquetteReleve",
           "ModifierCalendrierPreferentiel",
           "ModifierCalendrierPreferentielTableau",
           "ModifierExamenScolaire",
           "ModifierExamenScolaireTableau",
           "ModifierFiliere",
           "ModifierFiliereTableau",
           "ModifierEtablissement",
           "ModifierEtablissementTableau",
           "ModifierDivisionGEP",
           "ModifierTravailEnDemiJournee",
           "ModifierTravailEnDemiJourneeTableau",
           "ModifierMaxMatinsTravailles",
           "ModifierMaxMatinsTravaillesTableau",
           "ModifierMaxApresMidisTravailles",
           "ModifierMaxApresMidisTravaillesTableau",
           "ModifierJoursConcernesDemiPension",
           "ModifierJoursConcernesDemiPensionTableau",
           "ModifierMaxHeuresParJour",
           "ModifierMaxHeuresParJourTableau",
           "ModifierMaxHeuresMatin",
           "ModifierMaxHeuresMatinTableau",
           "ModifierMaxHeuresApresMidi",
           "ModifierMaxHeuresApresMidiTableau",
           "ModifierJoursEcourtesMatin",
           "ModifierJoursEcourtesMatinTableau",
           "ModifierHeuresEcourteesMatin",
           "ModifierHeuresEcourteesMatinTableau",
           "ModifierJoursEcourtesApresMidi",
           "ModifierJoursEcourtesApresMidiTableau",
           "ModifierHeuresEcourteesApresMidi",
           "ModifierHeuresEcourteesApresMidiTableau",
           "AjouterOuRetirerJoursDansJoursConcernesDemiPension",
           "AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau",
           "AffecterContraintesInitiales",
           "ReInitialiserContraintesTableau",
           "InitialiserNiveau",
           "ModifierNiveau",
           "ModifierNiveauTableau",
           "ModifierGenreNotation",
           "ModifierGenreNotationTableau",
           "ModifierDatesSaisieOrientations",
           "ModifierDatesSaisieOrientationsTableau",
           "ModifierPublierSaisieOrientations",
           "ModifierPublierSaisieOrientationsTableau",
           "TransfererDEtablissementsVersEtablissement",
           "Supprimer",
           "SupprimerTableau",
           "SupprimerToutes",
       }},
      {De<IServiceGroupe>(),
       "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}",
       {
           "CreerSurModele",
           "Creer",
           "CreerParRepartition",
           "CreerDepuisGroupeGEP",
           "CreerDepuisGroupesGEPTableau",
           "DupliquerFratrie",
           "DupliquerFratrieTableau",
           "ModifierNomKIV",
           "ModifierNomMALVERO",
           "ReinitialiserNomMALVEROTableau",
           "ModifierNomsKIVetMALVERO",
           "ModifierEffectif",
           "ModifierEffectifTableau",
           "ModifierNiveau",
           "ModifierNiveauTableau",
           "ModifierGroupeGEP",
           "EtablirCorrespondanceGroupeGEP",
           "ModifierNomGroupeGEP",
           "ModifierContrat",
           "ModifierContratTableau",
           "MettreAJourContratSiNecessaire",
           "MettreAJourContratTableauSiNecessaire",
           "ModifierMAJAutoDepuisKIV",
           "ModifierGenreNotation",
           "ActualiserGenreNotation",
           "ReinitialiserNomsGroupeGEP",
           "MettreAJourContratDeClasse",
           "Identifier",
           "SupprimerLeNomDuGroupe",
           "SupprimerLeNomDuGroupeTableau",
           "Supprimer",
           "SupprimerTableau",
           "SupprimerTous",
           "ModifierCreeDansKIV",
           "ModifierCreeDansKIVTableau",
           "SupprimerLeNomDeLAncienGroupe",
           "SupprimerLeNomDeLAncienGroupeTableau",
           "IdentifierGroupesPourNotation",
       }},
      {De<IServiceMatiere>(),
       "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}",
       {
           "CreerSurModele",
           "Creer",
           "ChercherOuCreerNonDesignee",
           "ChercherOuCreerReservationSalle",
           "ModifierOrigineCreation",
           "ModifierCode",
           "ModifierLibelle",
           "ModifierLibelleLong",
           "ModifierCodeEtLibelle",
           "ModifierCouleur",
           "ModifierCouleurTableau",
           "ModifierEffectifParGroupe",
           "ModifierEffectifParGroupeTableau",
           "ModifierDiscipline",
           "ModifierDisciplineTableau",
           "ModifierMetaMatiere",
           "ModifierMetaMatiereTableau",
           "AffecterMetaMatiereParDefaut",
           "ModifierEstSpecialite",
           "ModifierEstSpecialiteTableau",
           "ModifierEstLVE",
           "ModifierEstLVETableau",
           "Supprimer",
           "SupprimerTableau",
           "SupprimerToutes",
       }},
      {De<IServiceMEF>(),
       "{810681E9-D2F4-4B63-B0BF-B200EBB04C7F}",
       {
           "CreerSurModele",
           "Creer",
           "ModifierLibelle",
           "ModifierLibelleLong",
           "ModifierNiveau",
           "ModifierNiveauTableau",
           "ModifierMEFGEP",
           "ModifierMEFGEPTableau",
           "ModifierEffectifParClasse",
           "ModifierEffectifParClasseTableau",
           "ModifierEffectifMEF",
           "ModifierEffectifMEFTableau",
           "ModifierCode",
           "ModifierCode2",
           "ModifierMatricule",
           "Supprimer",
           "SupprimerTableau",
       }},
      {De<IServicePartieDeClasse>(),
       "{D76966B2-6BD9-492E-AA88-237EAA35719E}",
       {
           "CreerSurModele",
           "Creer",
           "CreerParGenerationAuto",
           "ModifierNom",
           "ModifierEffectif",
           "ModifierEffectifTableau",
           "ModifierHorsEnseignement",
           "ModifierGenerationAutomatique",
           "ModifierGenerationAutomatiqueMatiere",
           "ModifierDivisionGEP",
           "ModifierNomDivisionGEP",
           "Supprimer",
           "SupprimerTableau",
       }},
      {De<IServiceRelationMatiereEleve>(),
       "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}",
       {
           "CreerSurModele",
           "Creer",
           "ModifierMatiere",
           "ModifierMatiereTableau",
           "ModifierOrdre",
           "ModifierOrdreTableau",
           "ModifierGenreAnnee",
           "ModifierGenreAnneeTableau",
           "CreerDepuisTableauEleves",
           "Supprimer",
           "SupprimerTableau",
           "AjouterMatiereALEleve",
       }},
      {De<IServiceGestionRessourcesDeleve>(),
       "{60988F70-3B10-43FB-B9F6-0D2F54017846}",
       {
           "AffecterLEleveALaClasseEntreLesDates",
           "AffecterTableauDElevesALaClasseEntreLesDates",
           "AffecterLEleveALaClasseSurLeDomaine",
           "EnleverLEleveDeSesClassesEntreLesDates",
           "EnleverLEleveDeSesClassesSurLeDomaine",
           "AffecterLEleveALaPartieEntreLesDates",
           "AffecterLEleveAuxPartiesEntreLesDates",
           "AffecterLEleveALaPartieSurLeDomaine",
           "EnleverLEleveDeLaPartieEntreLesDates",
           "EnleverLEleveDeLaPartieSurLeDomaine",
           "EnleverTableauDElevesDeLaPartieSurLeDomaine",
           "EnleverLesElevesDesPartiesEntreLesDates",
           "ViderLaPartieEntreLesDates",
           "ViderTableauPartiesEntreLesDates",
           "ViderLaPartieSurLeDomaine",
           "ViderTableauPartiesSurLeDomaine",
           "ChangerLEleveDePartieEntreLesDates",
           "ModifierLesElevesDuCoursGAEVSurLeDomaine",
           "TraiterLesRessourcesDesElevesPourFabricationBaseExempleMv",
           "AffecterLEleveAuGroupeEntreLesDates",
           "AffecterTableauDElevesAuGroupeEntreLesDates",
           "AffecterLEleveAuGroupeSurLeDomaine",
           "AffecterLEleveAuxGroupesEntreLesDates",
           "EnleverLEleveDuGroupeEntreLesDates",
           "EnleverTableauDElevesDuGroupeEntreLesDates",
           "EnleverLEleveDuGroupeSurLeDomaine",
           "EnleverTableauDElevesDuGroupeSurLeDomaine",
           "ChangerLEleveDeGroupeEntreLesDates",
           "AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates",
           "AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates",
       }},
      {De<IServiceIntegriteRessourcesDEleve>(),
       "{C298C115-C731-4716-BE33-5344AC98AEB9}",
       {
           "SimulerAjoutEleveAuGroupe",
           "AnalyserAjoutEleveDansPartie",
       }},
  };
}

TEST(ContratServicesStructure,
     HuitInterfacesSousLeGuidDeLeurPartieMethodesDansLOrdreDesEmplacements) {
  const std::vector<TContrat> LContrats = Contrats();
  // The counts are stated a second time so that a name lost from the table is noticed even if the
  // declaration lost it too. For example, the last entry must hold exactly 2 names and the first
  // 68.
  const std::vector<size_t> LNombres = {68, 38, 25, 17, 13, 12, 30, 2};
  // An assertion that stops the test, because the loop runs to the size of LContrats while
  // indexing LNombres; with unequal sizes it could read past the end.
  ASSERT_EQ(LContrats.size(), LNombres.size());
  for (size_t i = 0; i < LContrats.size(); ++i) {
    const TContrat& c = LContrats[i];
    // The checks in the loop do not stop at a failure, so a run covers every interface. The trace
    // adds the interface's name to each failure message, which would otherwise show only the
    // values.
    SCOPED_TRACE(VersUtf8(c.Interface->Nom));
    EXPECT_EQ(c.Methodes.size(), LNombres[i]);
    EXPECT_EQ(VersUtf8(c.Interface->Guid.VersTexte()), c.Guid);
    // Looks the interface up again by its GUID and expects the very same descriptor address. An
    // equal but separate descriptor, or another interface found under that GUID, would fail here.
    EXPECT_EQ(InterfaceInvocable(c.Interface->Guid), c.Interface);
    std::vector<std::string> LNoms;
    for (const TInfoMethodeType& m : c.Interface->Methodes()) LNoms.push_back(VersUtf8(m.Nom));
    EXPECT_EQ(LNoms, c.Methodes);
    // The descriptor's total is three more than the names listed: for the first interface 3 + 68 =
    // 71, for the last 3 + 2 = 5.
    EXPECT_EQ(c.Interface->NombreMethodes, 3 + int32_t(c.Methodes.size()));
  }
}

// --- The membership service's values on the wire.

using TOctets = std::vector<uint8_t>;

// Appends the right-hand bytes and returns the left-hand buffer, so a whole expected message can
// be written as one chain in wire order. The two operands must be different vectors, since a
// vector may not insert a range of itself.
TOctets& operator<<(TOctets& o, const TOctets& a) {
  o.insert(o.end(), a.begin(), a.end());
  return o;
}
// The braces build a vector holding one element of value v. With parentheses v would be taken as a
// size, and U8(0) would give no byte at all instead of a zero byte.
TOctets U8(uint8_t v) {
  return {v};
}
// Low byte first, whatever the order of the machine: U32(258) gives 2, 1, 0, 0.
TOctets U32(uint32_t v) {
  return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}
// Copies the eight bytes of the double as they lie in memory, so unlike U32 the result follows the
// machine's byte order.
TOctets Reel(double v) {
  TOctets o(8);
  std::memcpy(o.data(), &v, 8);
  return o;
}

// A loopback end that keeps a copy of each request before passing it on. The call still goes
// through the base class, so one test can check both the bytes sent and what the service received.
class TInterlocuteurTemoin : public TInterlocuteurBoucle {
 public:
  using TInterlocuteurBoucle::TInterlocuteurBoucle;
  void EnvoyerEtAttendre(TypeOctets&& ARequete, uint32_t AType, TypeOctets& AReponse,
                         bool AAsynchrone) override {
    // The copy has to come first: the next line moves ARequete away, after which its content can
    // no longer be relied on.
    Requetes.push_back(ARequete);
    TInterlocuteurBoucle::EnvoyerEtAttendre(std::move(ARequete), AType, AReponse, AAsynchrone);
  }
  // The parameter bytes of the last request: after the list, the service,
  // the method index and the two lengths (parameters, annex).
  TOctets Parametres() const {
    // Needs at least one request sent beforehand, as back() on an empty vector is undefined. Only
    // the latest call is looked at.
    const TypeOctets& r = Requetes.back();
    uint32_t n = 0;
    // The parameters' length sits at offset 36 and the annex's at 40, so the parameters start at
    // 44. The memcpy reads the four bytes without requiring the buffer to be aligned for a
    // uint32_t.
    std::memcpy(&n, r.data() + 36, 4);
    return TOctets(r.begin() + 44, r.begin() + 44 + n);
  }
  std::vector<TypeOctets> Requetes;
};

// The service at the far end of the loop. It overrides just the two operations the tests call and
// takes the remaining methods of the interface from its TNonApplicable_ base. One operation
// records what arrives, the other gives back a fixed value.
class TGestionRessourcesEssai : public TServiceInvocable,
                                public TNonApplicable_IServiceGestionRessourcesDeleve {
 public:
  TS_CLASSE(TGestionRessourcesEssai, TServiceInvocable)
  TS_INTERFACES(IServiceGestionRessourcesDeleve)
  explicit TGestionRessourcesEssai(TListeProxiesServicesInvocables* AListe)
      : TServiceInvocable(AListe) {}
  IPtr<IResultat> EnleverLesElevesDesPartiesEntreLesDates(
      const TypePartiesDEleveDynArray& APartiesEleves, TDateTime ADateDebut, TDateTime ADateFin,
      bool AEnleverAPartirDerniereNote, bool, const TypeOptionOperationTableau&) override {
    // Kept by copy, since the argument is a reference that is only sure to be valid during the
    // call, while the test reads these fields after it has returned.
    Parties = APartiesEleves;
    Dates = {ADateDebut, ADateFin};
    Drapeau = AEnleverAPartirDerniereNote;
    return nullptr;
  }
  IPtr<IResultat> AffecterTableauDElevesAuGroupeEntreLesDates(
      std::span<const uint32_t>, uint32_t, TDateTime, TDateTime, bool, bool, bool, bool,
      TypeCausesRefusAjoutEleveGroupe& ACausesRefus, const TypeOptionOperationTableau&) override {
    // Replaces the whole set instead of adding to it, so whatever cause the caller had put in must
    // be gone when the call returns. The inputs are left unnamed because this operation serves
    // only to exercise the output parameter.
    ACausesRefus = TypeCausesRefusAjoutEleveGroupe{craeg_PresenceNotes, craeg_Autre};
    return nullptr;
  }
  TypePartiesDEleveDynArray Parties;
  std::vector<TDateTime> Dates;
  bool Drapeau = false;

 protected:
  // Declares the proxy for the same interface, and with the same flag and client types, as the one
  // the fixture builds for the client side. The two constructions should be changed together.
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceGestionRessourcesDeleve>(), false, KTousTypesDeClient));
  }
};

// Builds a client and a server joined in one process, so that a call on Distant() is turned into
// bytes, carried over the loop and executed by Service. GoogleTest creates a new fixture for each
// test, hence Requetes starts empty every time.
class OctetsGestionRessourcesDEleve : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each end is given the other as a raw pointer, and both are linked before any call can be
    // made.
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    // The service is constructed on the server's list of proxies, whereas the proxy below is built
    // apart and reaches it only through the invoker set on it, which works over Client.
    Service = Nouveau<TGestionRessourcesEssai>(Serveur->GetListeProxies());
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceGestionRessourcesDeleve>(), false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  }
  // Undoes SetUp while all the members still exist: the proxy lets go of the invoker built on
  // Client, then the server's list is emptied. Left to the destructors, the members would go in
  // reverse order of declaration, Proxy first and Serveur last.
  void TearDown() override {
    Proxy->SetInvocateurService(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  // Gives the proxy under the service's interface, so the tests write an ordinary call. It is
  // usable between SetUp and TearDown, while the proxy has its invoker.
  IPtr<IServiceGestionRessourcesDeleve> Distant() {
    return As<IServiceGestionRessourcesDeleve>(Proxy);
  }

  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  // Only the client end is a witness, as the requests examined are those leaving it.
  IPtr<TInterlocuteurTemoin> Client = Nouveau<TInterlocuteurTemoin>(1);
  IPtr<TGestionRessourcesEssai> Service;
  IPtr<TProxyGeneriqueServiceInvocable> Proxy;
};

// The parts per pupil: a count, then each pupil's number and his parts as a
// count and their numbers; an empty list of parts is its count alone.
TEST_F(OctetsGestionRessourcesDEleve, PartiesParEleveUnComptePuisLesChampsDansLOrdre) {
  // Two pupils, one with two parts and one with none: the second shows that an empty list still
  // writes its count and does not shift the fields after it.
  TypePartiesDEleveDynArray LParties(2);
  LParties[0].NumeroEleve = 7;
  LParties[0].ListeParties = {3, 4};
  LParties[1].NumeroEleve = 8;
  Distant()->EnleverLesElevesDesPartiesEntreLesDates(LParties, 45000.0, 45100.0, true, false,
                                                     OOT_ContinuerSiErreur);
  TOctets LAttendu;
  // The expected parameters take 47 bytes: seven 32-bit values (28), two dates as doubles (16),
  // then one byte each for the two booleans and the option. The second boolean is unnamed in the
  // service but is still sent, as the 0 between 1 and the option.
  LAttendu << U32(2) << U32(7) << U32(2) << U32(3) << U32(4) << U32(8) << U32(0) << Reel(45000.0)
           << Reel(45100.0) << U8(1) << U8(0) << U8(uint8_t(OOT_ContinuerSiErreur));
  EXPECT_EQ(Client->Parametres(), LAttendu);
  // Stops the test if the size is wrong, because the next checks index elements 0 and 1. From here
  // on it is the values decoded on the service's side that are compared, not the bytes.
  ASSERT_EQ(Service->Parties.size(), 2u);
  EXPECT_EQ(Service->Parties[0].ListeParties, (std::vector<uint32_t>{3, 4}));
  EXPECT_EQ(Service->Parties[1].NumeroEleve, 8u);
  EXPECT_TRUE(Service->Parties[1].ListeParties.empty());
  EXPECT_EQ(Service->Dates, (std::vector<TDateTime>{45000.0, 45100.0}));
  EXPECT_TRUE(Service->Drapeau);
}

// Ten causes in a 16-bit set, bit n for cause n: 128 + 512 comes back whole.
TEST_F(OctetsGestionRessourcesDEleve, CausesDeRefusSurSeizeBits) {
  // Guards the two-byte memcpy below: if the set changed size, the build would fail before the
  // test could read too much or too little of it.
  static_assert(sizeof(TypeCausesRefusAjoutEleveGroupe) == 2);
  // Starts with a cause the service does not return. If the reply were ignored, or merged into the
  // caller's set instead of replacing it, this cause would remain and the comparison would fail.
  TypeCausesRefusAjoutEleveGroupe LCauses{craeg_EleveSansClasse};
  const uint32_t LEleves[] = {5};
  Distant()->AffecterTableauDElevesAuGroupeEntreLesDates(LEleves, 9, 1.0, 2.0, false, false, false,
                                                         false, LCauses, OOT_AnnulerSiErreur);
  EXPECT_EQ(LCauses, (TypeCausesRefusAjoutEleveGroupe{craeg_PresenceNotes, craeg_Autre}));
  uint16_t LBits = 0;
  std::memcpy(&LBits, &LCauses, 2);
  // 640 is 128 + 512, that is bits 7 and 9. Bit 9 lies in the second byte, so a set cut down to
  // eight bits on the way would come back as 128.
  EXPECT_EQ(LBits, 640u);
}

}  // namespace
}  // namespace contrat_structure
}  // namespace tessaron
