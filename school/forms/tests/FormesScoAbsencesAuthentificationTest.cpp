// The stored forms of the pupils' absences, the logins, the staff's rights
// profiles, the civilities, the copies of the users base and the contact
// details: the form chosen by version and product, the conversions of the
// older layouts, the post-read converters, the initial records, the
// encryption of the contact details and the references by kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/BaseXiUTI.h"
#include "database/DictionnaireConvertisseurs.h"
#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/forms/life/FormesScoAbsencesConvocations.h"
#include "school/forms/people/FormesScoAuthentifiantsAutorisations.h"
#include "school/forms/settings/FormesScoImportsCopies.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/forms/tests/ProfilsPersonnelEssai.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"

// The fixture: a school base with the tests' own services in its list of
// service proxies (each records its calls and may be told to refuse), the
// motive "not yet known" of the pupils' absences, and pupils to refer to.
namespace tessaron::essai {

// Shared between the fixture, which owns it, and the services, which hold a pointer to it: the
// services write their calls here, and the tests prepare refusals and answers in it.
struct TJournalFormesAbs {
  // A call is noted before the refusal is looked up, so refused calls count too.
  std::vector<std::string> Appels;
  std::set<uint32_t> Refus;  // articles whose modification is refused
  // The queries' answers, per absence number.
  std::map<uint32_t, std::pair<int32_t, TypeModeCalculDJBulletin>> Grille;
  // Read with operator[], so an absence that the test did not prepare answers 0 and gains an
  // entry.
  std::map<uint32_t, int32_t> Calculees, Brutes;
};

// One object answers for four interfaces. The modifying methods write through the real memory
// tables, so a test can check the articles themselves as well as the list of calls.
class TServicesFormesAbsEssai : public TObjetInterfacable,
                                public TNonApplicable_IServiceAbsenceEleve,
                                public TNonApplicable_IServiceAbsenceRepas,
                                public virtual ICalculDJBulletinAbsenceEleve,
                                public virtual ICalculsDJAbsenceEleveAvant24 {
 public:
  TS_CLASSE(TServicesFormesAbsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceAbsenceEleve, IServiceAbsenceRepas, ICalculDJBulletinAbsenceEleve,
                ICalculsDJAbsenceEleveAvant24)
  TServicesFormesAbsEssai(TBaseXiSco* ABase, TJournalFormesAbs* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

  // Leaves no trace in the journal, so a test that counts calls does not see this one.
  void ModifierPlaceFin(uint32_t, uint32_t) override {}
  // Notes the call, refuses if told to, then stores the count and its mode in the absence.
  void ModifierDJBulletin(uint32_t n, int32_t ADJ, const TypeModeCalculDJBulletin& AMode) override {
    J->Appels.push_back("DJ " + std::to_string(n));
    // Thrown before anything is read or written, so a refused absence keeps its former values.
    if (J->Refus.contains(n)) throw Exception(u"refusé");
    TypeAbsenceEleve a;
    B->XiAbsenceEleve()->Lire(n, a);
    a.DemiJourneesBulletin = ADJ;
    a.ModeCalculDJBulletin = AMode;
    B->XiAbsenceEleve()->Modifier(n, a);
  }
  // Same course as for the half-days, on the meal absences. Both kinds look in the one set Refus
  // by bare article number, so a test that mixed them would refuse the same number in both tables.
  void ModifierMotif(uint32_t n, uint32_t AMotif) override {
    J->Appels.push_back("Motif " + std::to_string(n));
    if (J->Refus.contains(n)) throw Exception(u"refusé");
    TypeAbsenceRepas a;
    B->XiAbsenceRepas()->Lire(n, a);
    a.NumeroMotif = AMotif;
    B->XiAbsenceRepas()->Modifier(n, a);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    // Only the number of articles is noted; nothing is deleted.
    J->Appels.push_back("SupprimerTableau " + std::to_string(l.size()));
    return nullptr;
  }
  // An absence without a prepared answer gives a count of 0 and the mode of value 0, as the map
  // creates a zeroed entry.
  void CalculerSurGrille(uint32_t n, int32_t& ADJ, TypeModeCalculDJBulletin& AMode) override {
    ADJ = J->Grille[n].first;
    AMode = J->Grille[n].second;
  }
  int32_t DemiJourneesCalculees(uint32_t n) override { return J->Calculees[n]; }
  int32_t DemiJourneesBrutes(uint32_t n) override { return J->Brutes[n]; }

 private:
  // Neither pointer is owned: the base and the journal belong to the fixture and must outlive this
  // object.
  TBaseXiSco* B;
  TJournalFormesAbs* J;
};

// Carries a service in the base's list under its interface identifier. The tests rely on the
// service given by SetService, so Invoquer, the serialised way in, does nothing.
class TProxyFormesAbsEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyFormesAbsEssai, TProxyServiceInvocable)
  explicit TProxyFormesAbsEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The declarations of this group only, the obsolete tables last.
inline TListeDeclarationsTables DeclarationsAbsencesAuthentification() {
  // Built anew at each call, so a fixture can move the list into its base.
  TListeDeclarationsTables r;
  AjouterDeclarationsAbsencesAuthentification(r);
  AjouterDeclarationsAbsencesAvant24(r);
  return r;
}

// The school base of the stored forms' tests with the services above.
class TBaseFormesAbsEssai : public TBaseFormesScoEssai {
 public:
  explicit TBaseFormesAbsEssai(
      TListeDeclarationsTables ADeclarations = DeclarationsAbsencesAuthentification())
      : TBaseFormesScoEssai(std::move(ADeclarations)) {
    // The four proxies below share this single service object, and through it a single journal.
    auto s = Nouveau<TServicesFormesAbsEssai>(Xi(), &Journal);
    for (const TGUID& g :
         {IServiceAbsenceEleve::IID, IServiceAbsenceRepas::IID, ICalculDJBulletinAbsenceEleve::IID,
          ICalculsDJAbsenceEleveAvant24::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyFormesAbsEssai>(g);
      p->SetService(IPtr<IInterface>(s));
      Proxies.AjouterProxy(p);
    }
    // The base is handed the address of a member of this fixture, hence the matching call in the
    // destructor.
    TSetupBaseXi::SetListeProxies(Xi(), &Proxies);
  }
  // The members of this class are destroyed before the parent class that holds the base. Clearing
  // the list first keeps the base from using Proxies after its destruction.
  ~TBaseFormesAbsEssai() { TSetupBaseXi::SetListeProxies(Xi(), nullptr); }

  // The motive "not yet known" (created once).
  uint32_t MotifNonEncoreConnu() {
    // Looks for the motive first, so calling this on a base that already has it returns that
    // number and adds no second one.
    if (uint32_t n = NumeroMotifAbsenceNonEncoreConnu(Xi())) return n;
    TypeMotifAbsenceEleve m;
    // The origin, and not just the label, marks this motive as the one that the conversions give.
    m.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    m.Libelle = u"Motif non encore connu";
    return Xi()->XiMotifAbsenceEleve()->CreerArticle(m);
  }
  uint32_t Motif() {
    // Labels are unique.
    TypeMotifAbsenceEleve m;
    // The letter comes from the number of motives already there: with one present the label is
    // "Motif B", with two "Motif C". It stays unique as long as the tests delete no motive between
    // calls.
    m.Libelle = u"Motif " + UString(1, char16_t(u'A' + Xi()->XiMotifAbsenceEleve()->NbArticles()));
    return Xi()->XiMotifAbsenceEleve()->CreerArticle(m);
  }
  // Creates a pupil with two logins of its own, built from the same default record but stored as
  // two separate articles.
  uint32_t Eleve(const char16_t* ANom) {
    TypeEleve e;
    Xi()->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    TypeAuthentifiant a;
    Xi()->XiAuthentifiant()->ValeursParDefaut(a);
    e.NumeroAuthentifiant = Xi()->XiAuthentifiant()->CreerArticle(a);
    e.NumeroAuthentifiantENT = Xi()->XiAuthentifiant()->CreerArticle(a);
    return Xi()->XiEleve()->CreerArticle(e);
  }

  // Declared before Proxies and so destroyed after it: the services held by the proxies point at
  // this journal.
  TJournalFormesAbs Journal;
  TListeProxiesServicesInvocables Proxies;
};

}  // namespace tessaron::essai

namespace tessaron {
namespace formes_sco_absences {

using namespace essai;

// Gives the class name of the form that the base now uses for a table, or "aucune" when it has
// none, so that the absence of a form can be expected like any other result.
std::string NomForme(TBaseFormesScoEssai& b, const char16_t* ANom) {
  TNetXi* f = b.Net->GetNetTableParNom(ANom);
  return f ? VersUtf8(UString(f->ClassName())) : std::string("aucune");
}

TEST(FormesScoAbsences, FormeChoisieParVersionEtProduit) {
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char* Forme;
  };
  const TCas LCas[] = {
      {u"ABSENCEELEVE", {21, 9, 0, 0}, PCV_MALVERO, "TNetAbsenceEleveScoAvant22_0_0"},
      {u"ABSENCEELEVE", {21, 9, 0, 0}, PCV_NEBRIX, "TNetAbsenceEleveScoAvant23_0_0"},
      {u"ABSENCEELEVE", {22, 5, 0, 0}, PCV_MALVERO, "TNetAbsenceEleveScoAvant23_0_0"},
      {u"ABSENCEELEVE", {23, 9, 0, 0}, PCV_MALVERO, "TNetAbsenceEleveAvant24"},
      {u"ABSENCEELEVE", {24, 0, 0, 0}, PCV_MALVERO, "TNetAbsenceEleve"},
      {u"ABSENCEELEVE", {19, 0, 0, 0}, PCV_NEBRIX, "aucune"},
      {u"ABSENCEINTERNAT", {23, 0, 0, 0}, PCV_NEBRIX, "TNetAbsenceInternatAvant24"},
      {u"ABSENCEREPAS", {23, 0, 0, 0}, PCV_NEBRIX, "TNetAbsenceRepasAvant24"},
      {u"ABSENCEREPAS", {24, 0, 0, 0}, PCV_NEBRIX, "TNetAbsenceRepas"},
      {u"ABSENCEFORMATGEP", {23, 9, 0, 0}, PCV_NEBRIX, "TNetAbsenceFormatGEPAvant24"},
      {u"ABSENCEFORMATGEP", {24, 0, 0, 0}, PCV_NEBRIX, "aucune"},
      {u"SEQUENCEABSENCE", {23, 9, 0, 0}, PCV_MALVERO, "TNetSequenceAbsenceAvant24"},
      {u"SEQUENCEABSENCE", {24, 0, 0, 0}, PCV_MALVERO, "aucune"},
      {u"AUTHENTIFIANT", {21, 0, 0, 0}, PCV_MALVERO, "TNetAuthentifiantAvant22"},
      {u"AUTHENTIFIANT", {22, 0, 0, 0}, PCV_MALVERO, "TNetAuthentifiant"},
      {u"AUTORISATIONPERSONNEL",
       {20, 5, 0, 0},
       PCV_NEBRIX,
       "TNetAutorisationPersonnelScoAvant2100"},
      {u"AUTORISATIONPERSONNEL",
       {21, 0, 0, 0},
       PCV_NEBRIX,
       "TNetAutorisationPersonnelScoAvant2200"},
      {u"AUTORISATIONPERSONNEL",
       {22, 0, 0, 0},
       PCV_NEBRIX,
       "TNetAutorisationPersonnelScoAvant2300"},
      {u"AUTORISATIONPERSONNEL", {23, 0, 0, 0}, PCV_NEBRIX, "TNetAutorisationPersonnelAvant2400"},
      {u"AUTORISATIONPERSONNEL", {24, 0, 4, 9}, PCV_NEBRIX, "TNetAutorisationPersonnelAvant2405"},
      {u"AUTORISATIONPERSONNEL", {24, 0, 5, 0}, PCV_NEBRIX, "TNetAutorisationPersonnel"},
      {u"BOURSE", {23, 9, 0, 0}, PCV_NEBRIX, "aucune"},
      {u"BOURSE", {24, 0, 0, 0}, PCV_NEBRIX, "TNetBourse"},
      {u"COPIEUTILISATEUR", {21, 9, 9, 9}, PCV_NEBRIX, "TNetCopieUtilisateurAvant22_0_0"},
      {u"COPIEUTILISATEUR", {22, 0, 0, 0}, PCV_NEBRIX, "TNetCopieUtilisateur"},
      {u"SOURCEIMPORTAUTO", {21, 5, 0, 0}, PCV_MALVERO, "aucune"},
      {u"SOURCEIMPORTAUTO", {21, 5, 0, 0}, PCV_NEBRIX, "TNetSourceImportAuto"},
  };
  // One base serves all the cases, so the choice is also checked when the version goes back down
  // or the product changes.
  TBaseFormesScoEssai b(DeclarationsAbsencesAuthentification());
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(UString(c.Table)) + " " + VersUtf8(c.Version.EnChaine()));
    b.Instancier(c.Version, c.Produit);
    // An expectation and not an assertion: one wrong form does not hide the results of the later
    // cases.
    EXPECT_EQ(NomForme(b, c.Table), c.Forme);
  }
}

// --- Pupil absences.

class FormesAbsences : public ::testing::Test {
 protected:
  // The base has to be renewed first, since the two motives and the pupil are created in it. The
  // numbers kept here are memory numbers; the stored records need the Idents given by IdEleve and
  // IdMotif.
  void SetUp() override {
    b.Nouvelle();
    NonConnu = b.MotifNonEncoreConnu();
    Motif = b.Motif();
    Eleve = b.Eleve(u"Durand");
  }
  // Converts one stored record into a memory record through the form that v and p select. The
  // record goes through an untyped pointer, so TNet must be the layout of that very form: the
  // compiler does not check it.
  template <class TNet>
  TypeAbsenceEleve Lire(const TypeVersion& v, TypeProduitCorvalis p, const TNet& s,
                        IPtr<IErreur>& e) {
    b.Instancier(v, p);
    TypeAbsenceEleve m;
    // Starting from the table's defaults gives known values to the fields that the older layouts
    // do not fill.
    b.Xi()->XiAbsenceEleve()->ValeursParDefaut(m);
    b.Net->GetNetTableParNom(u"ABSENCEELEVE")->ConvertirLecture(&s, &m, e, 0);
    return m;
  }
  // Stored records name an article by its Ident, memory records by its number. Comparing one with
  // the other would test nothing, hence these two translations.
  uint32_t IdEleve() const { return b.Xi()->XiEleve()->GetIdent(Eleve); }
  uint32_t IdMotif() const { return b.Xi()->XiMotifAbsenceEleve()->GetIdent(Motif); }

  TBaseFormesAbsEssai b;
  uint32_t NonConnu = 0, Motif = 0, Eleve = 0;
};

TEST_F(FormesAbsences, LesFormesAnciennesDonnentLeMotifNonEncoreConnu) {
  IPtr<IErreur> e;
  TypeNetAbsenceEleveAvant24 s23;
  s23.Ident = 4;
  s23.IdentEleve = IdEleve();
  // At version 23 an empty motive is no error: it becomes the motive "not yet known", while the
  // parent motive given below is kept.
  s23.IdentMotif = 0;
  s23.IdentMotifParent = IdMotif();
  s23.DemiJourneesBulletin = 3;
  TypeAbsenceEleve m = Lire(TypeVersion{23, 1, 0, 0}, PCV_NEBRIX, s23, e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroEleve, Eleve);
  EXPECT_EQ(m.NumeroMotif, NonConnu);
  EXPECT_EQ(m.NumeroMotifParent, Motif);
  EXPECT_EQ(m.DemiJourneesBulletin, 3);

  // Below 23 the layout has no parent motive; an unknown motive is
  // reported and replaced.
  TypeNetAbsenceEleveScoAvant23_0_0 s22;
  s22.Ident = 5;
  s22.IdentEleve = IdEleve();
  // No motive has this Ident. Unlike the 0 above, it must be reported, and the number is replaced
  // all the same.
  s22.IdentMotif = 999;
  // Set to show that from 22 on this field no longer feeds VuVieScolaire, which is expected to
  // stay false.
  s22.Reglee = true;
  m = Lire(TypeVersion{22, 0, 0, 0}, PCV_NEBRIX, s22, e);
  EXPECT_TRUE(e);
  EXPECT_EQ(m.NumeroMotif, NonConnu);
  // The parent motive is filled with the same replacement, since the layout has nothing to give
  // for it.
  EXPECT_EQ(m.NumeroMotifParent, NonConnu);
  EXPECT_FALSE(m.VuVieScolaire);
}

TEST_F(FormesAbsences, LeProduitVieScolaireAvant22LitVuVieScolaireDansReglee) {
  TypeNetAbsenceEleveScoAvant22_0_0 s;
  s.Ident = 9;
  s.IdentEleve = IdEleve();
  s.IdentMotif = IdMotif();
  // In this layout and for this product, the one stored field is expected to set both Reglee and
  // VuVieScolaire in memory.
  s.Reglee = true;
  s.EnvoyerLettreEntreprise = true;
  IPtr<IErreur> e;
  const TypeAbsenceEleve m = Lire(TypeVersion{21, 0, 0, 0}, PCV_MALVERO, s, e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_TRUE(m.Reglee);
  EXPECT_TRUE(m.VuVieScolaire);
  EXPECT_TRUE(m.EnvoyerLettreEntreprise);
  EXPECT_EQ(m.NumeroMotif, Motif);
  // The missing parent motive is filled without an error, as the check on e above shows.
  EXPECT_EQ(m.NumeroMotifParent, NonConnu);
}

TEST_F(FormesAbsences, LaFormeCouranteExigeSesMotifsEtBorneLeMode) {
  TypeNetAbsenceEleve s;
  s.Ident = 2;
  s.IdentEleve = IdEleve();
  // The same empty motive that the older forms replace: here it must be reported, and the number
  // in memory stays 0.
  s.IdentMotif = 0;
  s.IdentMotifParent = IdMotif();
  // Lies beyond Personnalise, the highest mode accepted here, so it must be reported and brought
  // back into range.
  s.ModeCalculDJBulletin = 7;
  IPtr<IErreur> e;
  const TypeAbsenceEleve m = Lire(TypeVersion{24, 0, 5, 0}, PCV_NEBRIX, s, e);
  const std::string LArbre = ArbreErreurs(e);
  // The required motive is reported with the Ident that was not found, here 0.
  EXPECT_NE(LArbre.find("IDENT = 0"), std::string::npos) << LArbre;
  EXPECT_NE(LArbre.find("ModeCalculDJBulletin"), std::string::npos) << LArbre;
  EXPECT_EQ(m.NumeroMotif, 0u);
  // Only the range is required: the test does not fix which valid mode takes the place of 7.
  EXPECT_LE(m.ModeCalculDJBulletin, Personnalise);
}

// The converter of the absences of files below 24, over the queries and
// the service of the fixture.
TEST_F(FormesAbsences, ConvertisseurDesDemiJourneesAvant24) {
  // A case gives the stored count, the three answers of the services (by grid, calculated, raw)
  // and the count and mode expected after conversion.
  struct TCas {
    const char* Nom;
    int32_t Stocke;
    int32_t Grille;
    TypeModeCalculDJBulletin ModeGrille;
    int32_t Calculee, Brute;
    int32_t DJAttendu;
    TypeModeCalculDJBulletin ModeAttendu;
  };
  // A match with one of the answers gives the grid's count and mode. Calculated counts match in
  // hundredths: 300 stored and 3 calculated give the grid's 2. Raw: 5 stored and 5 raw give 6. In
  // the last case 7 differs from the grid's 2, from 700 (7 calculated, in hundredths) and from the
  // raw 3, so 7 stays and becomes Personnalise.
  const TCas LCas[] = {
      {"la grille redonne le compte", 4, 4, DJCalculee, 0, 0, 4, DJCalculee},
      {"le calcul au centième redonne le compte", 300, 2, DJCalculee, 3, 0, 2, DJCalculee},
      {"le compte brut redonne le compte", 5, 6, DJBrute, 0, 5, 6, DJBrute},
      {"aucun calcul : personnalisé", 7, 2, DJBrute, 7, 3, 7, Personnalise},
  };
  std::vector<uint32_t> LAbsences;
  for (const TCas& c : LCas) {
    TypeAbsenceEleve a;
    b.Xi()->XiAbsenceEleve()->ValeursParDefaut(a);
    a.NumeroEleve = Eleve;
    // Gives the absences of the one pupil different starting places: 0, 1, 2 and 3.
    a.PlaceDebut = static_cast<uint32_t>(LAbsences.size());
    a.DemiJourneesBulletin = c.Stocke;
    const uint32_t n = b.Xi()->XiAbsenceEleve()->CreerArticle(a);
    // The answers are filed by article number, which is known only once the absence exists.
    b.Journal.Grille[n] = {c.Grille, c.ModeGrille};
    b.Journal.Calculees[n] = c.Calculee;
    b.Journal.Brutes[n] = c.Brute;
    LAbsences.push_back(n);
  }
  // A refused modification is swallowed: the next absence is handled.
  b.Journal.Refus.insert(LAbsences[0]);
  // The version is changed by SetVersion, after the absences have been created, and passes through
  // the empty version before reaching 23, the version for which the converter is registered.
  b.Net->SetProduit(PCV_NEBRIX);
  b.Net->SetVersion(TypeVersion(), false);
  b.Net->SetVersion(TypeVersion{23, 0, 0, 0}, true);
  ASSERT_NE(b.Net->GetConvertisseurs(), nullptr);
  // Converters are found by name, then asked for the interface. The assertion below stops the test
  // before a null pointer is used.
  auto c = Supports<IConvertisseurPostLecture>(
      b.Net->GetConvertisseurs()->Get(u"C_Cvt_AbsenceEleveAvant24"));
  ASSERT_TRUE(c);
  IPtr<IErreur> e;
  c->Convertir(e);
  // One call per absence, the refused one included: a refusal does not end the converter's loop.
  EXPECT_EQ(b.Journal.Appels.size(), LAbsences.size());
  // Starts at 1 because the first absence is the refused one; it is checked apart, after the loop.
  for (size_t i = 1; i < LAbsences.size(); ++i) {
    SCOPED_TRACE(LCas[i].Nom);
    const TypeAbsenceEleve& a = b.Xi()->XiAbsenceEleve()->Article(LAbsences[i]);
    EXPECT_EQ(a.DemiJourneesBulletin, LCas[i].DJAttendu);
    EXPECT_EQ(a.ModeCalculDJBulletin, LCas[i].ModeAttendu);
  }
  // The refused absence keeps its first mode. Had the change gone through, it would show
  // DJCalculee.
  EXPECT_EQ(b.Xi()->XiAbsenceEleve()->Article(LAbsences[0]).ModeCalculDJBulletin, DJBrute);
  // Not registered from 24 on.
  b.Net->SetVersion(TypeVersion{24, 0, 0, 0}, true);
  // Moving the same base to 24 must also withdraw the converter, not merely keep it from being
  // added.
  EXPECT_FALSE(b.Net->GetConvertisseurs()->ContainsKey(u"C_Cvt_AbsenceEleveAvant24"));
}

// The base's own calculator in place of the test's: an absence of an
// exempting motive stored with the old raw count of 2 takes the grid's 0.
TEST_F(FormesAbsences, ConvertisseurDesDemiJourneesAvant24SurLeCalculDeLaBase) {
  // Takes the test's service away for this one interface. The older counts are still asked of it,
  // so the journal's Brutes stays in use below.
  b.Proxies.SetProxy(ICalculDJBulletinAbsenceEleve::IID, nullptr);
  // The base's calculator is looked up by name among the registered services, and its factory is
  // then called on the fixture's own list of proxies.
  const auto LServices = ServicesInscrits();
  const auto LCalcul = std::find_if(
      LServices.begin(), LServices.end(),
      [](const TServiceInscrit* s) { return s->Nom == u"TCalculDJBulletinAbsenceEleve"; });
  // Must be an assertion: the next statement dereferences the iterator.
  ASSERT_NE(LCalcul, LServices.end());
  (*LCalcul)->Fabrique(&b.Proxies, nullptr, b.Xi());
  TypeMotifAbsenceEleve m = b.Xi()->XiMotifAbsenceEleve()->Article(Motif);
  // With an exempting motive the grid counts nothing for this absence, although it runs from place
  // 2 to place 5.
  m.Dispense = true;
  b.Xi()->XiMotifAbsenceEleve()->Modifier(Motif, m);
  TypeAbsenceEleve a;
  b.Xi()->XiAbsenceEleve()->ValeursParDefaut(a);
  a.NumeroEleve = Eleve;
  a.NumeroMotif = Motif;
  a.PlaceDebut = 2;
  a.PlaceFin = 5;
  a.DemiJourneesBulletin = 2;
  const uint32_t n = b.Xi()->XiAbsenceEleve()->CreerArticle(a);
  // Equal to the stored count of 2, so the absence is recognised as a raw count and takes the
  // grid's result.
  b.Journal.Brutes[n] = 2;
  // What the test's calculator, no longer asked, would answer.
  b.Journal.Grille[n] = {7, DJCalculee};
  // Turns on the base's setting for raw half-days, in line with the mode DJBrute expected at the
  // end.
  b.Xi()->ParametresAbsenceEleve()->SetDemiJourneeBruteBulletin(true);
  b.Net->SetProduit(PCV_NEBRIX);
  b.Net->SetVersion(TypeVersion(), false);
  b.Net->SetVersion(TypeVersion{23, 0, 0, 0}, true);
  auto c = Supports<IConvertisseurPostLecture>(
      b.Net->GetConvertisseurs()->Get(u"C_Cvt_AbsenceEleveAvant24"));
  ASSERT_TRUE(c);
  IPtr<IErreur> e;
  c->Convertir(e);
  const TypeAbsenceEleve& r = b.Xi()->XiAbsenceEleve()->Article(n);
  // The stored 2 gives way to the grid's 0. A 7 here would mean that the test's calculator had
  // been asked after all.
  EXPECT_EQ(r.DemiJourneesBulletin, 0);
  EXPECT_EQ(r.ModeCalculDJBulletin, DJBrute);
}

TEST_F(FormesAbsences, RepasEtInternatAvant24) {
  b.Instancier(TypeVersion{23, 2, 0, 0}, PCV_NEBRIX);
  TypeNetAbsenceRepasAvant24 r;
  r.Ident = 3;
  r.IdentEleve = IdEleve();
  // Set in the second entry only, to check that the kinds keep their place during the conversion.
  r.GenreAbsenceRepas[1].Inclure(EAR_Validee);
  TypeAbsenceRepas mr;
  // A marker: reading must overwrite it with 0. The older meal absences get no motive when read;
  // the converter tested below gives them one afterwards.
  mr.NumeroMotif = 77;
  IPtr<IErreur> e;
  TNetXi* f = b.Net->GetNetTableParNom(u"ABSENCEREPAS");
  f->ConvertirLecture(&r, &mr, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(mr.NumeroMotif, 0u);
  EXPECT_TRUE(mr.GenreAbsenceRepas[1].Contient(EAR_Validee));
  // A deletion returns at once.
  TypeAbsenceRepas LIntact;
  // The same marker, this time expected to survive: in mode 2 the record is not touched.
  LIntact.NumeroMotif = 77;
  f->ConvertirLecture(&r, &LIntact, e, 2);
  EXPECT_EQ(LIntact.NumeroMotif, 77u);

  TypeNetAbsenceInternat i;
  i.Ident = 4;
  i.IdentEleve = IdEleve();
  TypeAbsenceInternat mi;
  b.Net->GetNetTableParNom(u"ABSENCEINTERNAT")->ConvertirLecture(&i, &mi, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  // Boarding absences receive the motive during the reading itself, unlike the meal absences.
  EXPECT_EQ(mi.NumeroMotif, NonConnu);

  // The converter gives every meal absence the motive, a refusal swallowed.
  TypeAbsenceRepas a;
  a.NumeroEleve = Eleve;
  // The two meal absences are created under the current version; the base is taken back to 23 only
  // for the converter.
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  // A motive is required, one row per pupil and date.
  a.NumeroMotif = Motif;
  // The dates 1 and 2 tell the two rows of this pupil apart; with the same date the second would
  // break the key.
  a.DateRepas = 1;
  const uint32_t n1 = b.Xi()->XiAbsenceRepas()->CreerArticle(a);
  a.DateRepas = 2;
  const uint32_t n2 = b.Xi()->XiAbsenceRepas()->CreerArticle(a);
  // The refusal falls on the first row, so the change of the second one proves that the converter
  // went on.
  b.Journal.Refus.insert(n1);
  b.Net->SetVersion(TypeVersion(), false);
  b.Net->SetVersion(TypeVersion{23, 0, 0, 0}, true);
  auto c = Supports<IConvertisseurPostLecture>(
      b.Net->GetConvertisseurs()->Get(u"C_Cvt_AbsenceRepasAvant24"));
  ASSERT_TRUE(c);
  c->Convertir(e);
  // Keeps the motive it was created with, since the service threw before writing.
  EXPECT_EQ(b.Xi()->XiAbsenceRepas()->Article(n1).NumeroMotif, Motif);
  EXPECT_EQ(b.Xi()->XiAbsenceRepas()->Article(n2).NumeroMotif, NonConnu);
}

// --- Logins.

TEST(FormesScoAuthentifiant, AvantVersion22ModesEtEmpreinte) {
  TypeLoginChiffre LLogin;
  LLogin.SetEnClair(u"jdupont");
  TBaseFormesScoEssai b(DeclarationsAbsencesAuthentification());
  // Both products read the same layout but must end with different comparison modes.
  for (TypeProduitCorvalis p : {PCV_MALVERO, PCV_NEBRIX}) {
    SCOPED_TRACE(p);
    b.Instancier(TypeVersion{21, 0, 0, 0}, p);
    TypeNetAuthentifiantAvant22 s;
    s.Ident = 1;
    s.GenreConnexion = GConnex_Eleves;
    TypeAuthentifiant m;
    // A non-zero start, so that the check on the digest proves that reading clears it and does not
    // merely leave it empty.
    m.MD5MotDePasse.D1 = 0xFFFFFFFF;
    IPtr<IErreur> e;
    b.Net->GetNetTableParNom(u"AUTHENTIFIANT")->ConvertirLecture(&s, &m, e, 0);
    EXPECT_FALSE(e) << ArbreErreurs(e);
    // The same mode is expected for the login and for the password: 3 for PCV_MALVERO, 1 for
    // PCV_NEBRIX.
    const uint32_t LMode = p == PCV_MALVERO ? 3 : 1;
    EXPECT_EQ(m.Login.FModeComparaison, LMode);
    EXPECT_EQ(m.MotDePasse.FModeComparaison, LMode);
    EXPECT_EQ(m.MD5MotDePasse.Octets(), (std::array<uint8_t, 16>{}));
    EXPECT_EQ(m.GenreConnexion, GConnex_Eleves);
  }
}

TEST(FormesScoAuthentifiant, LesValeursChiffreesTraversentSansChangement) {
  TBaseFormesScoEssai b(DeclarationsAbsencesAuthentification());
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TNetXi* f = b.Net->GetNetTableParNom(u"AUTHENTIFIANT");
  TypeAuthentifiant m;
  m.Ident = 3;
  m.Login.SetEnClair(u"mdurand");
  m.MotDePasse.SetEnClair(u"s3cret!");
  m.MD5MotDePasse.D1 = 0x01020304;
  m.GenreModifMDP = TMMDP_Utilisateur;
  IPtr<IErreur> e;
  // Writes the memory record into the form's own buffer, which has the layout of the stored
  // record.
  f->ConvertirEcriture(&m, f->Buffer(), e, 0, 1);
  // Copied out of the buffer, because that memory belongs to the form. The copy is the input of
  // the reading below.
  const TypeNetAuthentifiant s = *static_cast<const TypeNetAuthentifiant*>(f->Buffer());
  // The encrypted values are compared as they are: the form must carry them over without
  // decrypting and encrypting them again.
  EXPECT_EQ(s.Login.FValeurChiffree, m.Login.FValeurChiffree);
  EXPECT_EQ(s.MotDePasse.FValeurChiffree, m.MotDePasse.FValeurChiffree);
  TypeAuthentifiant r;
  f->ConvertirLecture(&s, &r, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(r.Login.FValeurChiffree, m.Login.FValeurChiffree);
  EXPECT_EQ(r.MotDePasse.FValeurChiffree, m.MotDePasse.FValeurChiffree);
  EXPECT_EQ(r.MotDePasse.FModeComparaison, m.MotDePasse.FModeComparaison);
  EXPECT_EQ(r.MD5MotDePasse, m.MD5MotDePasse);
  EXPECT_EQ(r.GenreModifMDP, TMMDP_Utilisateur);
  // The stored record holds neither text in clear.
  const auto* o = static_cast<const uint8_t*>(f->Buffer());
  const std::string LOctets(o, o + sizeof(TypeNetAuthentifiant));
  EXPECT_EQ(LOctets.find("mdurand"), std::string::npos);
}

// --- Staff rights profiles.

TEST(FormesScoAutorisationPersonnel, DeconnexionSelonLaVersion) {
  TBaseFormesScoEssai b(DeclarationsAbsencesAuthentification());
  b.Instancier(TypeVersion{24, 0, 4, 7}, PCV_NEBRIX);
  TypeNetAutorisationPersonnelAvant2405 s;
  s.Ident = 1;
  s.Libelle = u"Vie scolaire";
  s.Autorisations[1].AutInfos.AccesPageAccueil = true;
  TypeAutorisationPersonnel m;
  // Set against the expected result: reading the older layout must turn it off.
  m.DeconnexionAuto = true;
  IPtr<IErreur> e;
  b.Net->GetNetTableParNom(u"AUTORISATIONPERSONNEL")->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_FALSE(m.DeconnexionAuto);
  // The older form gives this delay itself; the current layout below brings its own, 600.
  EXPECT_EQ(m.DelaiDeconnexion, 7200u);
  EXPECT_EQ(m.Libelle, u"Vie scolaire");
  EXPECT_TRUE(m.Autorisations[1].AutInfos.AccesPageAccueil);
  // A right that the older profiles do not grant after conversion, whereas the current layout
  // carries it, as the second half checks.
  EXPECT_FALSE(m.Autorisations[1].RechercherCreneau);

  b.Instancier(TypeVersion{24, 0, 5, 0}, PCV_NEBRIX);
  TypeNetAutorisationPersonnel c;
  c.Ident = 1;
  c.DeconnexionAuto = true;
  c.DelaiDeconnexion = 600;
  c.Autorisations[0].RechercherCreneau = true;
  TypeAutorisationPersonnel n;
  b.Net->GetNetTableParNom(u"AUTORISATIONPERSONNEL")->ConvertirLecture(&c, &n, e, 0);
  EXPECT_TRUE(n.DeconnexionAuto);
  EXPECT_EQ(n.DelaiDeconnexion, 600u);
  EXPECT_TRUE(n.Autorisations[0].RechercherCreneau);
}

// Calls the overloads of ConvertirRubrique directly, without a base. Each of the five older
// layouts is converted in one call to the current one, so a right added to the current record has
// to be considered in all five.
TEST(FormesScoAutorisationPersonnel, ConversionDesRubriquesAnciennes) {
  TypeNetRubriqueAutorisationAvant22 a22;
  a22.SaisieAutorisee = true;
  a22.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  a22.AutAbsence.AutoriserSaisieAbsencesDemiPension = true;
  a22.AutInfos.EstAutoriseATelechargerClient = true;
  const TypeRubriqueAutorisation r22 = ConvertirRubrique(a22);
  EXPECT_TRUE(r22.SaisieAutorisee);
  // The right on the roll-call sheet goes to the field for the old roll call; the simplified
  // entry, not set in the source, must stay off.
  EXPECT_TRUE(r22.AutAbsence.AutoriserSaisie_AncienAppel);
  EXPECT_FALSE(r22.AutAbsence.SaisieSimplifiee_AncienAppel);
  EXPECT_TRUE(r22.AutAbsence.AutoriserSaisieAbsencesDemiPension);
  // Nothing above grants these rights, yet all three are expected on after conversion.
  EXPECT_EQ(r22.AutEleve, (TypeAutorisationEleve{true, true, true}));
  // Also expected on without having been set in the source.
  EXPECT_TRUE(r22.AutInfos.AccesPageAccueil);
  EXPECT_TRUE(r22.AutInfos.EstAutoriseATelechargerClient);

  TypeNETRubriqueAutorisationAvant21 a21;
  a21.AutAbsence.SaisieSimplifiee_FeuilleAppel = true;
  a21.AutVieEtablissement.ConsulterMenus = true;
  a21.AutCompetence.AccesPilier3 = true;
  const TypeRubriqueAutorisation r21 = ConvertirRubrique(a21);
  EXPECT_TRUE(r21.AutAbsence.SaisieSimplifiee_AncienAppel);
  EXPECT_FALSE(r21.AutAbsence.ConsulterAbsence);
  EXPECT_TRUE(r21.AutVieEtablissement.ConsulterMenus);
  EXPECT_FALSE(r21.AutVieEtablissement.SaisirActualites);
  EXPECT_TRUE(r21.AutCompetence.AccesPilier3);
  // From a layout before 21 these two groups of rights come out at their initial values, while the
  // page AccesPilier3 keeps its right.
  EXPECT_EQ(r21.AutInfos, TypeAutorisationInfosPersonnel{});
  EXPECT_EQ(r21.AutPunition, TypeAutorisationPunitionPersonnel{});

  TypeNetRubriqueAutorisationAvant23 a23;
  a23.AutEleve.ConsulterTrombinoscope = false;
  a23.AutPunition.ConsulterRetenuesEtTIG = true;
  const TypeRubriqueAutorisation r23 = ConvertirRubrique(a23);
  // The right withheld in the source stays withheld; the two others are granted.
  EXPECT_EQ(r23.AutEleve, (TypeAutorisationEleve{false, true, true}));
  EXPECT_TRUE(r23.AutPunition.ConsulterRetenuesEtTIG);
  EXPECT_FALSE(r23.AutPunition.AutoriserSaisie_DefautCarnet);

  TypeRubriqueAutorisationAvant24 a24;
  a24.AutEleve.ConsulterTrombinoscope = true;
  a24.AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet = true;
  const TypeRubriqueAutorisation r24 = ConvertirRubrique(a24);
  EXPECT_TRUE(r24.AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet);
  EXPECT_EQ(r24.AutEleve, (TypeAutorisationEleve{true, true, true}));
  // A right of the current record that this conversion leaves off.
  EXPECT_FALSE(r24.AccesKIVSalles);

  TypeRubriqueAutorisationAvant2405 a2405;
  a2405.AccesTravailAFaire = true;
  EXPECT_TRUE(ConvertirRubrique(a2405).AccesTravailAFaire);
  EXPECT_FALSE(ConvertirRubrique(a2405).RechercherCreneau);
}

TEST(FormesScoAutorisationPersonnel, Profil1ReclameSeulementSiLaCreationEstPermiseEtProtege) {
  TBaseFormesScoEssai b(DeclarationsAbsencesAuthentification());
  essai_formes::TProfilsPersonnelEssai LProfils(b.Xi());
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TXiAutorisationPersonnel* t = b.Xi()->XiAutorisationPersonnel();
  TypeAutorisationPersonnel p;
  // Bears the label of the predefined profile but was created as a user's profile, which makes it
  // a candidate for the claim.
  p.Libelle = u"Profil 1";
  const uint32_t n = t->CreerArticle(p);
  // With true the pass may only search: the profile stays a user's, can be deleted, and no
  // predefined profile is known.
  b.Xi()->TraiterArticlesInitiaux(&TXiAutorisationPersonnel::ClasseStatique(), true);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCAPe_Utilisateur);
  EXPECT_EQ(t->ProfilPredefini(), 0u);
  EXPECT_TRUE(t->PeutSupprimer(n));
  // With false the pass claims the existing profile and does not create a second, hence the count
  // of 1 below.
  b.Xi()->TraiterArticlesInitiaux(&TXiAutorisationPersonnel::ClasseStatique(), false);
  EXPECT_EQ(t->NbArticles(), 1);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCAPe_Pre_Profil1);
  EXPECT_EQ(t->ProfilPredefini(), n);
  // Once it has the predefined origin, the same article can no longer be modified or deleted.
  EXPECT_FALSE(t->PeutModifier(n));
  EXPECT_FALSE(t->PeutSupprimer(n));
  // Exactly one call in all, so the pass with true did not reach the service.
  EXPECT_EQ(LProfils.Appels, std::vector<std::string>{"Modifier Profil 1"})
      << "claimed through the service";
}

// --- Initial records of a new base.

TEST(FormesScoInitiaux, NouvelleBase) {
  TBaseFormesScoEssai b(DeclarationsAbsencesAuthentification());
  // Provides the profiles' service before Nouvelle runs, since the initial profile is created
  // during that call.
  essai_formes::TProfilsPersonnelEssai LProfils(b.Xi());
  b.Nouvelle();
  TXiCivilite* c = b.Xi()->XiCivilite();
  // An assertion, as the lines below look the four articles up by origin.
  ASSERT_EQ(c->NbArticles(), 4);
  // Looked up by origin, so the order in which the civilities were created does not matter.
  EXPECT_EQ(c->Article(c->TrouverParOrigine(OCC_Pre_Monsieur)).Nom, u"M.");
  EXPECT_EQ(c->Article(c->TrouverParOrigine(OCC_Pre_Mademoiselle)).Nom, u"Mlle");
  EXPECT_EQ(c->Article(c->TrouverParOrigine(OCC_Pre_Madame)).Nom, u"Mme");
  EXPECT_EQ(c->Article(c->TrouverParOrigine(OCC_Pre_MonsieurMadame)).Nom, u"M. et Mme");
  EXPECT_EQ(b.Xi()->XiActeurDossier()->NbArticles(), 3);
  EXPECT_EQ(b.Xi()->XiAvisOrientation()->NbArticles(), 6);
  EXPECT_NE(b.Xi()->XiAutorisationPersonnel()->ProfilPredefini(), 0u);
  // A second pass creates nothing.
  b.Xi()->TraiterArticlesInitiaux(nullptr, false);
  EXPECT_EQ(c->NbArticles(), 4);
  EXPECT_EQ(b.Xi()->XiActeurDossier()->NbArticles(), 3);
  EXPECT_EQ(b.Xi()->XiAvisOrientation()->NbArticles(), 6);
  EXPECT_EQ(b.Xi()->XiAutorisationPersonnel()->NbArticles(), 1);
}

TEST(FormesScoInitiaux, UneCiviliteMmeDUtilisateurPrendLaCle) {
  TBaseFormesScoEssai b(DeclarationsAbsencesAuthentification());
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TXiCivilite* c = b.Xi()->XiCivilite();
  TypeCivilite r;
  // Equal to the predefined label, so this article must be taken over.
  r.Nom = u"Mme";
  const uint32_t n = c->CreerArticle(r);
  b.Xi()->TraiterArticlesInitiaux(&TXiCivilite::ClasseStatique(), false);
  // Four and not five: three civilities are created and the user's one takes the origin of the
  // fourth, keeping its number.
  EXPECT_EQ(c->NbArticles(), 4);
  EXPECT_EQ(c->TrouverParOrigine(OCC_Pre_Madame), n);
}

TEST(FormesScoInitiaux, ActeursSeulementDansUneTableVideAvisRetablis) {
  TBaseFormesScoEssai b(DeclarationsAbsencesAuthentification());
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TypeActeurDossier a;
  a.Nom = u"Le CPE";
  // One actor is enough for the table to count as not empty: the three initial actors are then not
  // added.
  b.Xi()->XiActeurDossier()->CreerArticle(a);
  TypeAvisOrientation o;
  // Differs from the predefined labels, so it is matched with none of them.
  o.Libelle = u"Très favorable !";
  b.Xi()->XiAvisOrientation()->CreerArticle(o);
  // This one equals a predefined label and is taken as one of the six.
  o.Libelle = u"Favorable";
  b.Xi()->XiAvisOrientation()->CreerArticle(o);
  b.Xi()->TraiterArticlesInitiaux(nullptr, false);
  EXPECT_EQ(b.Xi()->XiActeurDossier()->NbArticles(), 1);
  // The relabelled opinion stays beside the six.
  EXPECT_EQ(b.Xi()->XiAvisOrientation()->NbArticles(), 7);
}

// --- Contact details: encrypted from 23.0.0.

class FormesCoordonnees : public DossierEssai {};

TEST_F(FormesCoordonnees, ChiffreesSelonLaVersionEtAbsentesEnClairDuFichier) {
  TBaseFormesScoEssai b(DeclarationsAbsencesAuthentification());
  for (const auto& [v, LCrypte] :
       {std::pair{TypeVersion{22, 5, 0, 0}, false}, std::pair{TypeVersion{22, 255, 255, 9}, false},
        std::pair{TypeVersion{23, 0, 0, 0}, true}, std::pair{TypeVersion{24, 0, 5, 0}, true}}) {
    b.Instancier(v, PCV_NEBRIX);
    TNetXi* f = b.Net->GetNetTableParNom(u"COORDONNEES");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Crypte(), LCrypte) << VersUtf8(v.EnChaine());
  }
  const UString LFichier = CheminU("coordonnees.nbe");
  {
    // Sets the version and product of the files for the writing and the reading that follow, hence
    // the block around both.
    TFichiersScoEssai LFichiers(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
    {
      // Lives in a block of its own, so the writing base is gone before the file is examined and
      // read again.
      TBaseFormesScoEssai w(DeclarationsAbsencesAuthentification());
      w.Nouvelle();
      TypeCoordonnees c;
      w.Xi()->XiCoordonnees()->ValeursParDefaut(c);
      c.Adresse1 = u"12 rue des Lilas";
      c.Email = u"famille.lilas@exemple.fr";
      w.Xi()->XiCoordonnees()->CreerArticle(c);
      // Writes the article to disk; the checks below work on the file and not on the memory table.
      const IPtr<IErreur> e = w.Ecrire(LFichier);
      EXPECT_FALSE(e) << ArbreErreurs(e);
    }
    std::ifstream LFlux(VersUtf8(LFichier), std::ios::binary);
    const std::string LOctets((std::istreambuf_iterator<char>(LFlux)),
                              std::istreambuf_iterator<char>());
    // Without this check an empty or unreadable file would pass the two searches below.
    EXPECT_FALSE(LOctets.empty());
    EXPECT_EQ(LOctets.find("rue des Lilas"), std::string::npos);
    EXPECT_EQ(LOctets.find("famille.lilas"), std::string::npos);
    TBaseFormesScoEssai r(DeclarationsAbsencesAuthentification());
    // Read into a second, separate base, so the values checked below can only come from the file.
    const IPtr<IErreur> l = r.Lire(LFichier);
    EXPECT_FALSE(l) << ArbreErreurs(l);
    TXiCoordonnees* t = r.Xi()->XiCoordonnees();
    ASSERT_EQ(t->NbArticles(), 1);
    // Ranks start at 1; the full text shows that what was encrypted comes back unchanged.
    EXPECT_EQ(t->Article(t->NumeroDeRang(1)).Adresse1, u"12 rue des Lilas");
    EXPECT_EQ(t->Article(t->NumeroDeRang(1)).Email, u"famille.lilas@exemple.fr");
  }
}

// --- Copies of the users base.

class TGestionUtilisateursEssai : public TObjetInterfacable,
                                  public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionUtilisateursEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionUtilisateursEssai(TBaseXiUTI* ABase) : TObjetInterfacable(true), B(ABase) {}
  // Lends the fixture's users base to the conversions; the caller must not destroy it.
  TBaseXiUTI* GetBaseUtilisateurs() override { return B; }

 private:
  TBaseXiUTI* B;
};

class FormesCopiesUtilisateurs : public ::testing::Test {
 protected:
  // The users base is created outside reference counting, so the destructor has to destroy it
  // explicitly.
  FormesCopiesUtilisateurs() : Uti(CreerNonCompte<TBaseXiUTI>(0, 0u)) {
    // Registers the way by which the conversions reach the users base. It has to be in place
    // before a copy is read.
    FGestion.Ajouter(IGestionBaseUtilisateurs::IID,
                     IPtr<IInterface>(Nouveau<TGestionUtilisateursEssai>(Uti)));
    TypeUtilisateur u;
    u.Nom = u"Martin";
    u.Prenom = u"Léa";
    u.LoginUtilisateur.SetEnClair(u"lmartin");
    Source = Uti->Utilisateurs()->CreerArticle(u);
    IdentSource = Uti->Utilisateurs()->GetIdent(Source);
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  }
  ~FormesCopiesUtilisateurs() override {
    // Withdrawn before the base is destroyed, so that nobody can obtain the base through the
    // extension once it is gone.
    FGestion.Retirer();
    Uti->Detruire();
  }
  // The mode is passed on because the rule for the link depends on it.
  TypeCopieUtilisateur Lire(const TypeNetCopieUtilisateur& s, int32_t AMode, IPtr<IErreur>& e) {
    TypeCopieUtilisateur m;
    b.Net->GetNetTableParNom(u"COPIEUTILISATEUR")->ConvertirLecture(&s, &m, e, AMode);
    return m;
  }

  TBaseXiUTI* Uti;
  TInscriptionExtensions FGestion;
  TBaseFormesScoEssai b{DeclarationsAbsencesAuthentification()};
  uint32_t Source = 0, IdentSource = 0;
};

TEST_F(FormesCopiesUtilisateurs, LienSelonLeNomEtLeMode) {
  // An Ident of 0 in a case means the Ident of the source created by the fixture; Lie tells
  // whether the link must be found.
  struct TCas {
    const char* Nom;
    const char16_t* NomCopie;
    const char16_t* Prenom;
    uint32_t Ident;
    int32_t Mode;
    bool Lie;
  };
  // In mode 0 the name and the first name must both equal the source's, and a missing accent is
  // enough to break the link. In mode 1 the Ident alone decides. An unknown Ident, here 999, gives
  // no link.
  const TCas LCas[] = {
      {"même nom", u"Martin", u"Léa", 0, 0, true},
      {"source renommée, mode 0", u"Martine", u"Léa", 0, 0, false},
      {"prénom changé, mode 0", u"Martin", u"Lea", 0, 0, false},
      {"source renommée, mode 1", u"Martine", u"Léa", 0, 1, true},
      {"source inconnue", u"Martin", u"Léa", 999, 0, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeNetCopieUtilisateur s;
    s.Ident = 1;
    s.Nom = c.NomCopie;
    s.Prenom = c.Prenom;
    s.IdentOriginal = c.Ident ? c.Ident : IdentSource;
    IPtr<IErreur> e;
    const TypeCopieUtilisateur m = Lire(s, c.Mode, e);
    // A link that is dropped is not an error: the copy is read normally, with NumeroOriginal at 0.
    EXPECT_FALSE(e) << ArbreErreurs(e);
    EXPECT_EQ(m.NumeroOriginal, c.Lie ? Source : 0u);
  }
  // Written back as the source's Ident, 0 for none.
  TNetXi* f = b.Net->GetNetTableParNom(u"COPIEUTILISATEUR");
  TypeCopieUtilisateur m;
  m.NumeroOriginal = Source;
  IPtr<IErreur> e;
  // Goes the other way, from the source's number in memory to the Ident in the stored record.
  f->ConvertirEcriture(&m, f->Buffer(), e, 0, 1);
  EXPECT_EQ(static_cast<const TypeNetCopieUtilisateur*>(f->Buffer())->IdentOriginal, IdentSource);
}

TEST_F(FormesCopiesUtilisateurs, LaFormeAvant22ComparantLeNomSeul) {
  b.Instancier(TypeVersion{21, 5, 0, 0}, PCV_NEBRIX);
  TypeNetCopieUtilisateurAvant22_0_0 s;
  s.Ident = 1;
  s.Nom = u"Martin";
  // The first name is not compared here: the link must hold although the source has one and the
  // older record gives none.
  s.IdentOriginal = IdentSource;
  TypeCopieUtilisateur m;
  IPtr<IErreur> e;
  b.Net->GetNetTableParNom(u"COPIEUTILISATEUR")->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroOriginal, Source);
}

// --- References by kind.

TEST(FormesScoConvocations, ReferencesParGenre) {
  TBaseFormesAbsEssai b;
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  const uint32_t LEleve = b.Eleve(u"Petit");
  const uint32_t LIdentEleve = b.Xi()->XiEleve()->GetIdent(LEleve);
  struct TCas {
    // The kind decides in which table IdentIndividu is looked up, so the same number can be right
    // for one kind and an error for another.
    const char* Nom;
    uint8_t Genre;
    uint32_t Individu;
    const char* Erreur;  // none: no error
  };
  // An administrative summons has no individual: 0 passes and 5 is reported as not found. A
  // teacher with Ident 8 does not exist in this base. Kind 9 does not exist at all and gets a
  // message of its own.
  const TCas LCas[] = {
      {"administratif sans individu", GIA_Administratif, 0, nullptr},
      {"administratif avec individu", GIA_Administratif, 5, "IDENT = 5"},
      {"professeur absent", GIA_Professeur, 8, "IDENT = 8"},
      {"genre inexistant", 9, 5, "Ressource inexistante"},
  };
  TNetXi* f = b.Net->GetNetTableParNom(u"CONVOCATIONVIESCOLAIRE");
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeNetConvocationVieScolaire s;
    s.Ident = 1;
    s.IdentEleve = LIdentEleve;
    s.GenreIndividu = c.Genre;
    s.IdentIndividu = c.Individu;
    TypeConvocationVieScolaire m;
    // A marker that the four cases must replace with 0, errors included, so that no former number
    // survives a failed reference.
    m.NumeroIndividu = 42;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    // The pupil must be resolved even when the reference to the individual fails.
    EXPECT_EQ(m.NumeroEleve, LEleve);
    EXPECT_EQ(m.NumeroIndividu, 0u);
    if (!c.Erreur) {
      EXPECT_FALSE(e) << ArbreErreurs(e);
      // Without an expected error there is no text to look for, so the case ends here.
      continue;
    }
    const std::string LArbre = ArbreErreurs(e);
    EXPECT_NE(LArbre.find(c.Erreur), std::string::npos) << LArbre;
    // An unknown kind must be reported as such, and not as a value outside the range of its type.
    EXPECT_EQ(LArbre.find("hors limites"), std::string::npos) << LArbre;
  }
  TNetXi* g = b.Net->GetNetTableParNom(u"CONVOCATIONVIESCOLAIREEVENEMENT");
  // One existing kind and one unknown. Both records leave their other fields at the initial values
  // and must give an error, but only 7 must be described as a kind that does not exist.
  for (uint8_t LGenre : {uint8_t(CVS_Comportement), uint8_t(7)}) {
    TypeNetConvocationVieScolaireEvenement s;
    s.Ident = 1;
    s.GenreConvocationVS = LGenre;
    TypeConvocationVieScolaireEvenement m;
    IPtr<IErreur> e;
    g->ConvertirLecture(&s, &m, e, 0);
    const std::string LArbre = ArbreErreurs(e);
    EXPECT_TRUE(e);
    if (LGenre == 7) {
      EXPECT_NE(LArbre.find("genre inexistant"), std::string::npos) << LArbre;
    }
  }
}

}  // namespace formes_sco_absences
}  // namespace tessaron
