// The bytes of three course-service requests as a client sends them, worked
// out by hand from the wire rules (numbers little-endian, enumerations in
// their ordinal byte, sets at their declared bits and widths, week sets in
// 8 bytes, records field after field, dynamic arrays as a count then their
// elements, open arrays as their highest index (-1 when empty) then their
// elements, texts as their UTF-8 length then their UTF-8 bytes), and the
// arguments the serving side decodes from them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "invocation/InterlocuteurDistant.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_CoursComplexe.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"

namespace tessaron {
namespace octets_cours {
namespace {

// --- The bytes, as the wire rules give them.

using TOctets = std::vector<uint8_t>;

// Appends the bytes and returns the same vector, so an expected frame is written as a chain in the
// order of its fields.
TOctets& operator<<(TOctets& o, const TOctets& a) {
  o.insert(o.end(), a.begin(), a.end());
  return o;
}
TOctets U8(uint8_t v) {
  return {v};
}
// Shifts give the low byte first whatever the machine: 300 (0x012C) becomes 2C 01 00 00.
TOctets U32(uint32_t v) {
  return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}
// Copies the number as the machine holds it, which is the wire order on a little-endian machine:
// 1.5 gives 00 00 00 00 00 00 F8 3F.
TOctets Reel(double v) {
  TOctets o(8);
  std::memcpy(o.data(), &v, 8);
  return o;
}
// Week n is bit n mod 8 of byte n div 8; the eighth byte is always 0.
TOctets Semaines(std::initializer_list<int> ASemaines) {
  // The vector starts filled with zeros and each week sets one bit: {1, 2} gives 06 in byte 0, {8}
  // gives 01 in byte 1, and {52} gives 10 hexadecimal in byte 6, since 52 = 6 * 8 + 4.
  TOctets o(8);
  for (int s : ASemaines) o[size_t(s / 8)] |= uint8_t(1u << (s % 8));
  return o;
}
TOctets Texte(const char* AUtf8) {
  // The length counts bytes and not characters: a G followed by an accented e is 2 characters but
  // 3 bytes, sent as 03 00 00 00 47 C3 A9.
  const size_t n = std::char_traits<char>::length(AUtf8);
  TOctets o = U32(uint32_t(n));
  o.insert(o.end(), AUtf8, AUtf8 + n);
  return o;
}
// The highest index of an open array of ANombre elements.
TOctets Haut(int32_t ANombre) {
  // One element gives 0; no element gives -1, which the conversion to unsigned turns into FF FF FF
  // FF.
  return U32(uint32_t(ANombre - 1));
}
// Takes the same list of weeks as Semaines, so a test can write the argument and its expected
// bytes from the same numbers.
TypeDomaine Domaine(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.AjouterSemaine(s);
  return d;
}

// --- A client and a server joined in the process; the client's requests kept.

class TInterlocuteurTemoin : public TInterlocuteurBoucle {
 public:
  using TInterlocuteurBoucle::TInterlocuteurBoucle;
  void EnvoyerEtAttendre(TypeOctets&& ARequete, uint32_t AType, TypeOctets& AReponse,
                         bool AAsynchrone) override {
    // The copy is made before the request is moved to the base, which may leave ARequete empty.
    Requetes.push_back(ARequete);
    TInterlocuteurBoucle::EnvoyerEtAttendre(std::move(ARequete), AType, AReponse, AAsynchrone);
  }
  // The parameter bytes of the last request: after the list, the service,
  // the method index and the two lengths (parameters, annex).
  TOctets Parametres() const {
    // The parameters' length is the 4 bytes at offset 36, the annex's length the 4 bytes at 40,
    // and the parameters start at 44. At least one request must have been sent, since back() on an
    // empty vector is undefined.
    const TypeOctets& r = Requetes.back();
    uint32_t n = 0;
    std::memcpy(&n, r.data() + 36, 4);
    return TOctets(r.begin() + 44, r.begin() + 44 + n);
  }
  std::vector<TypeOctets> Requetes;
};

// One object serves the three interfaces. Each method stores the arguments it was given and
// answers with fixed values, so a test can check the request on this side and the reply on the
// client's side.
class TServicesCoursEssai : public TServiceInvocable,
                            public TNonApplicable_IServicePlacementCoursDirect,
                            public TNonApplicable_IServiceSubstitutDirect,
                            public TNonApplicable_IServiceCoursComplexe {
 public:
  TS_CLASSE(TServicesCoursEssai, TServiceInvocable)
  TS_INTERFACES(IServicePlacementCoursDirect, IServiceSubstitutDirect, IServiceCoursComplexe)
  explicit TServicesCoursEssai(TListeProxiesServicesInvocables* AListe)
      : TServiceInvocable(AListe) {}

  TypeObstaclesSuperposition Placer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                    uint32_t APlace, const TypeGenrePeriode& AQuinzaine,
                                    uint32_t ADuree, const TypeDomaine& ADomaine,
                                    const TypeDomaine& ADomaineSubstitutsProteges,
                                    const TypeOptionsPlacementCours& AOptionsPlacement,
                                    std::vector<uint32_t>& ACousinsGenants, uint32_t& AFractionne,
                                    TypeRefus& ARefus) override {
    DateEffet = ADateEffet;
    // The three methods share Numeros and replace it whole. Each of them puts at least one number
    // in it, so a non-empty vector also proves that a method ran, which the test of malformed
    // requests relies on.
    Numeros = {ACours, APlace, ADuree};
    Quinzaine = AQuinzaine;
    Domaines = {ADomaine, ADomaineSubstitutsProteges};
    OptionsPlacement = AOptionsPlacement;
    // The outputs have values that the client does not start with, so finding them there proves
    // that the reply was decoded.
    ACousinsGenants = {5, 6};
    AFractionne = 9;
    ARefus = TypeRefus{CODE_REFUS_COURS_VERROUILLE};
    return TypeObstaclesSuperposition{rasGenantsClotures};
  }
  uint32_t PoserModeleSubstitutTmp(
      const TypeModeleSubstitutTmp& AModeleSubstitut, const TypeRecModelesRCRTmp& AModeleRCRs,
      const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour, uint32_t& ANoCoursRef,
      uint32_t APlace, const TypeDomaine& ADomaineRemplace, bool AAutoriserEnleverDerniereRessource,
      const TypeForcageSubstitut& AForcer, const TypeDomaine& AReannulationImmediate) override {
    Modele = AModeleSubstitut;
    ModelesRCR = AModeleRCRs;
    Droits = APrecisionsDroitPour;
    // The reference course is read here before it is overwritten below: this parameter travels
    // both ways, with 300 coming in and 77 going back in the test. The boolean is kept as 1 or 0
    // among the numbers.
    Numeros = {ANoCoursRef, APlace, AAutoriserEnleverDerniereRessource ? 1u : 0u};
    Forcer = AForcer;
    Domaines = {ADomaineRemplace, AReannulationImmediate};
    ANoCoursRef = 77;
    return 4000;
  }
  bool CreerSeancesCours(const TypeDateEffet& ADateEffet, uint32_t ANoCoursRacine,
                         const TypeDomaine& ADomaine, const TypeModeRepartitionCours& AMode,
                         std::span<const TypeInfoPartition> ATabPartitionsACreer,
                         std::span<const TypeInfoPartie> ATabPartiesACreerMat,
                         std::span<const TypeInfoPartie> ATabPartiesACreerSaufMat,
                         const TypeRecNumerosRessourcesParGenre& ATabRessEleves,
                         std::span<const TypePrecisionProf> APrecisionsProf,
                         std::span<const TypePrecisionGroupe> APrecisionsGroupe,
                         std::vector<uint32_t>& ANumerosGroupesSeances,
                         std::vector<uint32_t>& ANumerosCoursFils, uint32_t& ACoursFrac) override {
    DateEffet = ADateEffet;
    Numeros = {ANoCoursRacine};
    Domaines = {ADomaine};
    Mode = AMode;
    // A span does not own its elements, so they are copied for the test to read once the call is
    // over.
    Partitions.assign(ATabPartitionsACreer.begin(), ATabPartitionsACreer.end());
    // Both lists of parts end up in Parties, the subject parts first; the boundary between them is
    // not kept.
    Parties.assign(ATabPartiesACreerMat.begin(), ATabPartiesACreerMat.end());
    Parties.insert(Parties.end(), ATabPartiesACreerSaufMat.begin(), ATabPartiesACreerSaufMat.end());
    RessEleves = ATabRessEleves;
    Profs.assign(APrecisionsProf.begin(), APrecisionsProf.end());
    Groupes.assign(APrecisionsGroupe.begin(), APrecisionsGroupe.end());
    ANumerosGroupesSeances = {31};
    // Two elements here against one in the list before it, so the two output lists cannot be
    // exchanged unnoticed.
    ANumerosCoursFils = {41, 42};
    ACoursFrac = 51;
    return true;
  }

  TypeDateEffet DateEffet;
  std::vector<uint32_t> Numeros;
  TypeGenrePeriode Quinzaine{};
  std::vector<TypeDomaine> Domaines;
  TypeOptionsPlacementCours OptionsPlacement;
  TypeModeleSubstitutTmp Modele;
  TypeRecModelesRCRTmp ModelesRCR;
  TypeRecModelePrecisionsDroitsTmp Droits;
  TypeForcageSubstitut Forcer{};
  TypeModeRepartitionCours Mode{};
  std::vector<TypeInfoPartition> Partitions;
  std::vector<TypeInfoPartie> Parties;
  TypeRecNumerosRessourcesParGenre RessEleves;
  std::vector<TypePrecisionProf> Profs;
  std::vector<TypePrecisionGroupe> Groupes;

 protected:
  void DeclarerProxies() override {
    // The serving proxies come from the real factory, so the bytes are decoded by the descriptions
    // that the real services use.
    for (const TGUID& g : {IServicePlacementCoursDirect::IID, IServiceSubstitutDirect::IID,
                           IServiceCoursComplexe::IID})
      RecenserProxy(CreerProxyServiceCours(g));
  }
};

class OctetsServicesCours : public ::testing::Test {
 protected:
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    Service = Nouveau<TServicesCoursEssai>(Serveur->GetListeProxies());
  }
  // Every proxy handed out by Distant drops its invoker, and the server's list drops the proxies
  // of the service, before the members are destroyed.
  void TearDown() override {
    for (auto& p : FProxies) p->SetInvocateurService(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  template <class I>
  IPtr<I> Distant() {
    // Each call builds a new client proxy over the description of the interface I, all of them
    // sending through the same Client, whose Requetes therefore keeps the requests of every
    // interface in order.
    auto p = Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<I>(), false,
                                                      KTousTypesDeClient);
    p->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
    // Kept so that TearDown can detach the invoker; the caller receives only the interface.
    FProxies.push_back(p);
    return As<I>(p);
  }

  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurTemoin> Client = Nouveau<TInterlocuteurTemoin>(1);
  IPtr<TServicesCoursEssai> Service;

 private:
  std::vector<IPtr<TProxyGeneriqueServiceInvocable>> FProxies;
};

// The parameters take 50 bytes: 19 for the date of effect, 4 for the course, 4 for the place, 1
// for the fortnight, 4 for the duration, 8 for each of the two week sets and 2 for the options.
TEST_F(OctetsServicesCours, Placer) {
  TypeDateEffet LDate;
  LDate.InitApres(1.5, false);
  std::vector<uint32_t> LCousins;
  uint32_t LFractionne = 0;
  TypeRefus LRefus;
  const TypeObstaclesSuperposition LObstacles = Distant<IServicePlacementCoursDirect>()->Placer(
      LDate, 0x12, 0x2A, TypeGenrePeriode::SemaineB, 2, Domaine({1, 2}), TypeDomaine(),
      TypeOptionsPlacementCours{cExtraireCoursPlace, cAutoriserFairePlaceHistorique}, LCousins,
      LFractionne, LRefus);

  TOctets LAttendus;
  // Only the inputs are written. The three output parameters (cousins, split course, refusal) add
  // nothing to the request and come back with the reply. The options set bit 2 of the first byte
  // (04) and bit 0 of the second (01), since 8 = 1 * 8 + 0.
  LAttendus << Reel(1.5) << Reel(0) << U8(0) << U8(1)
            << U8(1)                                      // the date of effect, field after field
            << U32(0x12) << U32(0x2A) << U8(1) << U32(2)  // course, place, week B, duration
            << Semaines({1, 2}) << Semaines({})           // the weeks, the protected weeks
            << TOctets{0x04, 0x01};                       // options 2 and 8: two bytes
  EXPECT_EQ(Client->Parametres(), LAttendus);

  EXPECT_EQ(Service->DateEffet.DebutDateEffet.Valeur, 1.5);
  EXPECT_TRUE(Service->DateEffet.PermetAction);
  EXPECT_EQ(Service->Numeros, (std::vector<uint32_t>{0x12, 0x2A, 2}));
  EXPECT_EQ(Service->Quinzaine, TypeGenrePeriode::SemaineB);
  EXPECT_EQ(Service->Domaines, (std::vector<TypeDomaine>{Domaine({1, 2}), TypeDomaine()}));
  EXPECT_EQ(Service->OptionsPlacement,
            (TypeOptionsPlacementCours{cExtraireCoursPlace, cAutoriserFairePlaceHistorique}));
  // The other direction: the outputs and the result hold what the service's Placer assigned.
  EXPECT_EQ(LCousins, (std::vector<uint32_t>{5, 6}));
  EXPECT_EQ(LFractionne, 9u);
  EXPECT_EQ(LRefus, TypeRefus{CODE_REFUS_COURS_VERROUILLE});
  EXPECT_EQ(LObstacles, TypeObstaclesSuperposition{rasGenantsClotures});
}

TEST_F(OctetsServicesCours, PoserModeleSubstitutTmp) {
  TypeModeleSubstitutTmp LModele;
  // The numeric fields of the model have values that differ from one another, so two fields
  // exchanged on the way would change the bytes.
  LModele.StatutCours = TypeStatutCours::EnseignementRemplacement;
  LModele.Duree = 3;
  LModele.Domaine = Domaine({8});
  // Two different bytes show the order: 02 01 00 00 on the wire.
  LModele.NumeroMatiere = 0x0102;
  LModele.NumeroSite = 4;
  LModele.NumeroPonderation = 5;
  LModele.NumeroModalite = 6;
  LModele.CoEnseignement = true;
  LModele.DomaineAppel = Domaine({52});
  LModele.DomaineAppelSaisieProf = Domaine({9});
  // The top bit is set, so the number must cross as unsigned; its bytes are D0 C0 B0 A0.
  LModele.IdentifiantCours = 0xA0B0C0D0;
  TypeRecModelesRCRTmp LRessources;
  // One teacher, two rooms and nothing else: this covers a list of one, a list of several and the
  // empty lists, which still send their count of 0 in 4 bytes.
  LRessources.ModelesProfesseur = {{11, Domaine({1})}};
  LRessources.ModelesSalle = {{12, Domaine({2})}, {13, Domaine({})}};
  TypeRecModelePrecisionsDroitsTmp LDroits;
  LDroits.ModelesUtilisateur = {{GPD_SuppressionCours, GPDP_Utilisateur, 21}};
  // An input and output parameter: its starting value goes into the request, between the rights
  // and the place.
  uint32_t LReference = 300;
  const uint32_t r = Distant<IServiceSubstitutDirect>()->PoserModeleSubstitutTmp(
      LModele, LRessources, LDroits, LReference, 17, Domaine({3}), true,
      cForcerSemainesSaufVerrouillees, Domaine({4}));

  TOctets LAttendus;
  // The model alone takes 50 bytes, with no length or separator between its fields. In the last
  // line the two single bytes in a row are the boolean and then the ordinal of the forcing value,
  // both 1.
  LAttendus << U8(2) << U32(3) << Semaines({8}) << U32(0x0102) << U32(4) << U32(5) << U32(6)
            << U8(1) << Semaines({52}) << Semaines({9})
            << U32(0xA0B0C0D0)                     // the model, field after field
            << U32(1) << U32(11) << Semaines({1})  // teachers
            << U32(0) << U32(0) << U32(0)          // groups, classes, class parts
            << U32(2) << U32(12) << Semaines({2}) << U32(13) << Semaines({})  // rooms
            << U32(0) << U32(1) << U8(1) << U8(1) << U32(21) << U32(0)
            << U32(0)  // rights precisions
            << U32(300) << U32(17) << Semaines({3}) << U8(1) << U8(1) << Semaines({4});
  EXPECT_EQ(Client->Parametres(), LAttendus);

  EXPECT_EQ(Service->Modele, LModele);
  EXPECT_EQ(Service->ModelesRCR.ModelesProfesseur, LRessources.ModelesProfesseur);
  EXPECT_EQ(Service->ModelesRCR.ModelesSalle, LRessources.ModelesSalle);
  EXPECT_TRUE(Service->ModelesRCR.ModelesGroupe.empty());
  EXPECT_EQ(Service->Droits.ModelesUtilisateur, LDroits.ModelesUtilisateur);
  // The reference is the 300 that was sent, although the client's variable now holds 77.
  EXPECT_EQ(Service->Numeros, (std::vector<uint32_t>{300, 17, 1}));
  EXPECT_EQ(Service->Forcer, cForcerSemainesSaufVerrouillees);
  EXPECT_EQ(Service->Domaines, (std::vector<TypeDomaine>{Domaine({3}), Domaine({4})}));
  EXPECT_EQ(LReference, 77u);
  EXPECT_EQ(r, 4000u);
}

// Sets open arrays beside dynamic ones, whose prefixes differ: a single element is announced by 0
// in an open array and by 1 in a dynamic one.
TEST_F(OctetsServicesCours, CreerSeancesCours) {
  TypeDateEffet LDate;
  LDate.InitAnnuel(true);
  const TypeInfoPartition LPartitions[] = {{7, GAPMatiere, u"Gr", true}};
  const TypeInfoPartie LMat[] = {{u"A&#", 7, 0, GAPMatiere, 9}};
  // Left empty on purpose: an empty open array sends its highest index -1 and nothing more.
  const std::vector<TypeInfoPartie> LSaufMat;
  TypeRecNumerosRessourcesParGenre LEleves;
  LEleves.NumerosClasse = {7};
  // The rooms cross in the order of the list, as a count of 2 followed by 8 and 10.
  LEleves.NumerosSalle = {8, 10};
  // The teacher shows both prefixes: 0 for the open array of one record, then the record's four
  // numbers, then 1 as the count of its inner list, then 5.
  const TypePrecisionProf LProfs[] = {{1, 2, 3, 4, {5}}};
  // The inner list of two records is a count of 2, then 01 with the number 0, then 00 with the
  // number 1: 5 bytes for each record, with no padding after the boolean.
  const TypePrecisionGroupe LGroupes[] = {{u"Gé", 0, {{true, 0}, {false, 1}}}};
  std::vector<uint32_t> LGroupesSeances, LFils;
  uint32_t LFrac = 0;
  EXPECT_TRUE(Distant<IServiceCoursComplexe>()->CreerSeancesCours(
      LDate, 0x55, Domaine({10}), rModeRepartitionStd, LPartitions, LMat, LSaufMat, LEleves, LProfs,
      LGroupes, LGroupesSeances, LFils, LFrac));

  TOctets LAttendus;
  LAttendus << Reel(0) << Reel(0) << U8(0) << U8(0) << U8(1) << U32(0x55) << Semaines({10})
            << U8(uint8_t(rModeRepartitionStd)) << Haut(1) << U32(7) << U8(uint8_t(GAPMatiere))
            << Texte("Gr") << U8(1)  // partitions
            << Haut(1) << Texte("A&#") << U32(7) << U32(0) << U8(uint8_t(GAPMatiere))
            << U32(9)   // parts
            << Haut(0)  // parts but subject
            << U32(0) << U32(0) << U32(1) << U32(7) << U32(0) << U32(2) << U32(8)
            << U32(10)  // pupils' resources
            << U32(0)   // no permutation
            << Haut(1) << U32(1) << U32(2) << U32(3) << U32(4) << U32(1) << U32(5)  // teachers
            << Haut(1) << Texte("G\xC3\xA9") << U32(0) << U32(2) << U8(1) << U32(0) << U8(0)
            << U32(1);  // groups
  EXPECT_EQ(Client->Parametres(), LAttendus);

  EXPECT_EQ(Service->Numeros, std::vector<uint32_t>{0x55});
  EXPECT_EQ(Service->Mode, rModeRepartitionStd);
  EXPECT_EQ(Service->Partitions,
            std::vector<TypeInfoPartition>(std::begin(LPartitions), std::end(LPartitions)));
  // Parties equals LMat only because LSaufMat is empty; with elements in it they would follow
  // those of LMat.
  EXPECT_EQ(Service->Parties, std::vector<TypeInfoPartie>(std::begin(LMat), std::end(LMat)));
  EXPECT_EQ(Service->RessEleves, LEleves);
  EXPECT_EQ(Service->Profs, std::vector<TypePrecisionProf>(std::begin(LProfs), std::end(LProfs)));
  EXPECT_EQ(Service->Groupes,
            std::vector<TypePrecisionGroupe>(std::begin(LGroupes), std::end(LGroupes)));
  EXPECT_EQ(LGroupesSeances, std::vector<uint32_t>{31});
  EXPECT_EQ(LFils, (std::vector<uint32_t>{41, 42}));
  EXPECT_EQ(LFrac, 51u);
}

// Malformed requests are refused before the method runs: a frame cut short
// (in its header or in its parameters), an unknown slot, an ordinal out of
// its enumeration, a set bit past the set's elements.
TEST_F(OctetsServicesCours, UneRequeteMalFormeeEstRefuseeSansQueLaMethodeSExecute) {
  std::vector<uint32_t> LCousins;
  uint32_t LFractionne = 0;
  TypeRefus LRefus;
  Distant<IServicePlacementCoursDirect>()->Placer(
      TypeDateEffet(), 1, 2, TypeGenrePeriode::SemaineA, 1, Domaine({1}), TypeDomaine(),
      TypeOptionsPlacementCours{}, LCousins, LFractionne, LRefus);
  // A valid request is taken from a real call, and each bad case is derived from it with one
  // defect, so a refusal can be put down to that defect.
  const TypeOctets LRequete = Client->Requetes.back();
  const TypeRequeteDistante LBonne = DecoderRequete(LRequete);
  // Placer's fortnight follows the date of effect (19 bytes), the course and
  // the place; its options (over 0..8) end the parameters, in two bytes.
  constexpr size_t KQuinzaine = 27;
  // The last byte holds the elements from 8 up: bit 0 is element 8, the last one, so the value
  // 0x02 used below claims an element 9.
  const size_t LOptions = LBonne.Parametres.size() - 1;
  // Stops the test if the byte at offset 27 is not the 0 sent for SemaineA, as would happen if the
  // fields before the fortnight changed size.
  ASSERT_EQ(LBonne.Parametres[KQuinzaine], 0);
  // Encodes a whole frame again around the given index and parameters, so its header agrees with
  // its contents and only the chosen defect remains.
  const auto Avec = [&](int32_t AIndice, TypeOctets AParametres) {
    return EncoderRequete(LBonne.IdentifiantListe, LBonne.GuidService, AIndice, AParametres,
                          LBonne.Annexes);
  };
  const auto Modifiee = [&](size_t AOctet, uint8_t AValeur) {
    TypeOctets p = LBonne.Parametres;
    p[AOctet] = AValeur;
    return Avec(LBonne.IndiceMethode, p);
  };
  struct TCas {
    const char* Nom;
    TypeOctets Requete;
    bool Executee;
  };
  // The first two cut frames are damaged as frames: 40 bytes end inside the 44-byte header, and
  // one byte less at the end contradicts the announced lengths. The cut parameters come in a
  // consistent frame instead, and only decoding the method's arguments can find them short.
  const TCas LCas[] = {
      {"la requête intacte", LRequete, true},
      {"en-tête coupé", TypeOctets(LRequete.begin(), LRequete.begin() + 40), false},
      {"longueur des paramètres fausse", TypeOctets(LRequete.begin(), LRequete.end() - 1), false},
      {"paramètres coupés",
       Avec(LBonne.IndiceMethode,
            TypeOctets(LBonne.Parametres.begin(), LBonne.Parametres.end() - 1)),
       false},
      {"emplacement inconnu", Avec(1000, LBonne.Parametres), false},
      {"emplacement négatif", Avec(-1, LBonne.Parametres), false},
      {"ordinal hors de l'énumération", Modifiee(KQuinzaine, 4), false},
      {"bit d'ensemble au-delà de ses éléments", Modifiee(LOptions, 0x02), false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Emptied before each case, so that what it holds afterwards tells whether Placer ran in this
    // one.
    Service->Numeros.clear();
    TypeOctets LReponse;
    bool LRefusee = false;
    try {
      // The frame goes straight to the server, as the client's proxy would only send well-formed
      // ones. A refusal may come out as an exception or as an exception reply, and both count.
      Serveur->TraiterRequete(TypeOctets(c.Requete), LReponse);
      // The reply of an exception: its kind byte is 1.
      ASSERT_GE(LReponse.size(), KTailleEnTeteReponse);
      // The size was checked just above, so reading the kind byte stays within the reply.
      LRefusee = LReponse[4] == 1;
    } catch (const Exception&) {
      LRefusee = true;
    }
    // The intact request must be accepted and run: without that row, a server that refused
    // everything would pass the test.
    EXPECT_EQ(LRefusee, !c.Executee);
    EXPECT_EQ(Service->Numeros.empty(), !c.Executee);
  }
}

}  // namespace
}  // namespace octets_cours
}  // namespace tessaron
