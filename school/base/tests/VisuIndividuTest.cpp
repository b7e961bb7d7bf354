// The names of individuals, their photo file names and the deletion checks.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/DonneesBloquantes.h"
#include "school/base/VisuIndividu.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/queries/life/RequetesVisuAbsenceEleve.h"

namespace tessaron {
namespace visu_individu_test {

// Display queries of the tests' own: persons by number, a missing one empty.
class TVisuEssai : public TObjetInterfacable, public virtual IRequetesVisuIndividu {
 public:
  // The forms of the name are made by the shared helpers from this fixed data, so the tests that
  // use it need no base.
  TS_CLASSE(TVisuEssai, TObjetInterfacable)
  TS_INTERFACES(IRequetesVisuIndividu)
  struct TypePersonne {
    UString Civilite, Nom, Prenom;
  };
  explicit TVisuEssai(std::map<uint32_t, TypePersonne> APersonnes)
      : TObjetInterfacable(true), FPersonnes(std::move(APersonnes)) {}

  UString GetCivilite(uint32_t n) override { return Personne(n).Civilite; }
  // Joins the parts with NomEtPrenomSelonMode, so the modes under test go through the common
  // wording code and not through a copy of it.
  UString GetNom(uint32_t n, TypeModeNomEtPrenom m) override {
    const TypePersonne p = Personne(n);
    return NomEtPrenomSelonMode(p.Nom, p.Prenom, p.Civilite, m);
  }
  // Built from the name so that a test can see that the number reached the query. The texts below
  // ignore their number and are constants.
  UString GetAdresse1(uint32_t n) override { return u"1 " + Personne(n).Nom; }
  UString GetAdresse2(uint32_t) override { return u"a2"; }
  UString GetAdresse3(uint32_t) override { return u"a3"; }
  UString GetAdresse4(uint32_t) override { return u"a4"; }
  UString GetCodePostal(uint32_t) override { return u"75001"; }
  UString GetVille(uint32_t) override { return u"Paris"; }
  UString GetCodeDepartement(uint32_t) override { return u"75"; }
  UString GetPays(uint32_t) override { return u"France"; }

 private:
  // Returns a copy, with three empty texts for an unknown number. That is why person 9 in the
  // tests has an empty name and raises nothing.
  TypePersonne Personne(uint32_t n) const {
    auto it = FPersonnes.find(n);
    return it == FPersonnes.end() ? TypePersonne{} : it->second;
  }
  std::map<uint32_t, TypePersonne> FPersonnes;
};

// Person 3 has neither title nor first name, which shows whether the joins leave stray blanks or
// line ends. Numbers outside 1 to 3 are missing persons.
TVisuIndividu VisuEssai() {
  return TVisuIndividu(Nouveau<TVisuEssai>(
      std::map<uint32_t, TVisuEssai::TypePersonne>{{1, {u"M.", u"DUPONT", u"Jean"}},
                                                   {2, {u"Mme", u"MARTIN", u"Anne"}},
                                                   {3, {u"", u"DURAND", u""}}}));
}

}  // namespace visu_individu_test

using namespace visu_individu_test;

TEST(VisuIndividu, NomsEtPrenomsJointsParLeSeparateur) {
  TVisuIndividu v = VisuEssai();
  struct Cas {
    std::vector<uint32_t> Numeros;
    const char16_t* Attendu;
  };
  // The separator goes between two entries even when one is empty: 3 and the missing 9 give
  // "DURAND", then ", ", then nothing. An empty list gives an empty text.
  for (const Cas& c : std::vector<Cas>{{{}, u""},
                                       {{1}, u"DUPONT Jean"},
                                       {{1, 2, 3}, u"DUPONT Jean, MARTIN Anne, DURAND"},
                                       {{3, 9}, u"DURAND, "}}) {
    EXPECT_EQ(v.NomsEtPrenomsIndividus(c.Numeros, MNP_Nom_Prenom, u", "), c.Attendu)
        << c.Numeros.size();
  }
}

TEST(VisuIndividu, FormesDuNom) {
  TVisuIndividu v = VisuEssai();
  EXPECT_EQ(v.NomIndividuNumero(1), u"DUPONT");
  // The first flag adds the first name and the second the title. Both are off when left out, as
  // the line above shows with the same result.
  EXPECT_EQ(v.NomIndividuNumero(1, false, false), u"DUPONT");
  EXPECT_EQ(v.NomIndividuNumero(1, true, false), u"DUPONT Jean");
  EXPECT_EQ(v.NomIndividuNumero(1, false, true), u"M. DUPONT");
  EXPECT_EQ(v.NomIndividuNumero(1, true, true), u"M. DUPONT Jean");
  EXPECT_EQ(v.NomPrenomIndividuNumero(2), u"MARTIN Anne");
  EXPECT_EQ(v.NomEtPrenomIndividuNumero(2, MNP_Prenom_Nom), u"Anne MARTIN");
  // The first name on its own line, none for a person without one.
  EXPECT_EQ(v.NomRcPrenomIndividuNumero(1, true), u"M. DUPONT\r\nJean");
  // With no first name the line break goes too: the result is "DURAND", not "DURAND\r\n". A
  // missing person gives an empty text.
  EXPECT_EQ(v.NomRcPrenomIndividuNumero(3, false), u"DURAND");
  EXPECT_EQ(v.NomRcPrenomIndividuNumero(9, false), u"");
  // The other texts are the queries'.
  EXPECT_EQ(v.CiviliteIndividuNumero(2), u"Mme");
  EXPECT_EQ(v.Adresse1IndividuNumero(2), u"1 MARTIN");
  // Five texts are checked as one string: "a4", "75001", "Paris", "75" and "France" in that order,
  // so a query wired to the wrong method shows up as a swapped piece.
  EXPECT_EQ(v.Adresse4IndividuNumero(2) + v.CodePostalIndividuNumero(2) + v.VilleIndividuNumero(2) +
                v.DepartementIndividuNumero(2) + v.PaysIndividuNumero(2),
            UString(u"a475001Paris75France"));
}

// The base starts with one row in each table that a teacher must refer to. Teachers share these
// rows, while each pupil gets logins of its own.
class VisuIndividuBase : public essai::DossierEssai {
 protected:
  VisuIndividuBase() {
    // One generic lambda serves the five tables: it takes the record type from the table's
    // TypeEnregistrement, fills in the default values and returns the number of the new row.
    auto Ligne = [&](auto* ATable) {
      typename std::remove_pointer_t<decltype(ATable)>::TypeEnregistrement r;
      ATable->ValeursParDefaut(r);
      return ATable->CreerArticle(r);
    };
    FAuthentifiant = Ligne(b->XiAuthentifiant());
    FAutorisation = Ligne(b->XiAutorisationProfesseur());
    FContraintes = Ligne(b->XiContraintesProfesseur());
    FStatut = Ligne(b->XiStatut());
    FMatiere = Ligne(b->XiMatiere());
  }
  uint32_t Professeur(const UString& ANom, const UString& APrenom) {
    TypeProfesseur p;
    b->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    // The three login fields point to the same row, the one made in the constructor. The teachers'
    // table accepts this, and several teachers may share it.
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantTulvanex =
        FAuthentifiant;
    p.NumeroAutorisation = FAutorisation;
    p.NumeroContraintes = FContraintes;
    p.NumeroMatierePref = FMatiere;
    p.NumeroStatut = FStatut;
    return b->XiProfesseur()->CreerArticle(p);
  }
  // The first names come last and may be left out, as the tests on national numbers do. Title and
  // address keep their default values.
  uint32_t Eleve(const UString& ANom, const UString& ANumeroNational, const UString& APrenom = {},
                 const UString& APrenom2 = {}) {
    TypeEleve e;
    b->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.NumeroNational = ANumeroNational;
    e.Prenom = APrenom;
    e.Prenom2 = APrenom2;
    TypeAuthentifiant a;
    // Two calls with the same blank record create two rows, so the pupil's two logins have
    // different numbers.
    e.NumeroAuthentifiant = b->XiAuthentifiant()->CreerArticle(a);
    e.NumeroAuthentifiantENT = b->XiAuthentifiant()->CreerArticle(a);
    return b->XiEleve()->CreerArticle(e);
  }

  TBaseScoEssai b;
  // Row numbers in b, set by the constructor and copied into each teacher that Professeur creates.
  uint32_t FAuthentifiant = 0, FAutorisation = 0, FContraintes = 0, FStatut = 0, FMatiere = 0;
};

TEST_F(VisuIndividuBase, CreerVisuIndividuSelonLeGenre) {
  const uint32_t p = Professeur(u"DUPONT", u"Jean");
  auto v = CreerVisuIndividu(&*b, GI_Professeur);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->NomPrenomIndividuNumero(p), u"DUPONT Jean");
  EXPECT_EQ(v->NomIndividuNumero(p + 100), u"");
  // These kinds have no display, and neither has the raw value 200: the factory returns an empty
  // pointer instead of raising. Callers must test the result before using it.
  for (TypeGenreIndividu g :
       {GI_PersonnelEntreprise, GI_Academie, static_cast<TypeGenreIndividu>(200)})
    EXPECT_FALSE(CreerVisuIndividu(&*b, g)) << int(g);
  // A null base is accepted and also gives an empty pointer.
  EXPECT_FALSE(CreerVisuIndividu(nullptr, GI_Professeur));
  // Masters and company contacts: a master or company that is none is named
  // by an empty text.
  for (TypeGenreIndividu g : {GI_MaitreDeStage, GI_ResponsableEntreprise}) {
    auto w = CreerVisuIndividu(&*b, g);
    ASSERT_TRUE(w) << int(g);
    EXPECT_EQ(w->NomPrenomIndividuNumero(1), u"") << int(g);
  }
}

// The pupils' display queries behind the person's interface: their names
// with the second first name, and their photo names.
TEST_F(VisuIndividuBase, LesElevesParLeurNom) {
  const uint32_t e = Eleve(u"DUPONT", u"", u"ANNE-SOPHIE", u"MARIE");
  auto v = CreerVisuIndividu(&*b, GI_Eleve);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->NomPrenomIndividuNumero(e), u"DUPONT ANNE-SOPHIE");
  // This mode rewrites the letter cases of the first name on both sides of the hyphen, ANNE-SOPHIE
  // becoming Anne-Sophie, leaves the name as it is and drops the second first name.
  EXPECT_EQ(v->NomEtPrenomIndividuNumero(e, MNP_Nom_PremierPrenomFormatte), u"DUPONT Anne-Sophie");
  EXPECT_EQ(v->NomIndividuNumero(e + 100), u"");
  EXPECT_EQ(v->CiviliteIndividuNumero(e), u"");
  // The separator stands only between the name and the first names. The two first names are joined
  // by a blank, whatever separator was asked for.
  EXPECT_EQ(NomFichierPhoto(&*b, GI_Eleve, e, u"_", MFP_NomPuisPrenoms),
            u"DUPONT_ANNE-SOPHIE MARIE.jpg");
  // A hyphenated first name counts as one, so ANNE-SOPHIE stays whole and only MARIE is left out.
  EXPECT_EQ(NomFichierPhoto(&*b, GI_Eleve, e, u"_", MFP_Que1erPrenomPuisNom),
            u"ANNE-SOPHIE_DUPONT.jpg");
  // A pupil that does not exist gives an empty text, not a bare ".jpg".
  EXPECT_EQ(NomFichierPhoto(&*b, GI_Eleve, e + 100, u" ", MFP_NomPuisPrenoms), u"");
}

// The base's display query of absences names the pupil and the reporting
// teacher through the base's own pupil and teacher display queries.
TEST_F(VisuIndividuBase, LesTextesDUneAbsenceNommentSonEleveEtSonProfesseur) {
  // The absences below need a time grid. This one has five open days and 8 sequences a day of one
  // place each. A sequence lasts 1/24 of a day, that is one hour.
  TypeParametresGrilleNouvelleBase g;
  g.InitSelonPays();
  g.JoursOuvres = {true, true, true, true, true, false, false};
  g.PremierJourSemaine = 2;
  g.PlacesParSequence = 1;
  g.SequencesParJour = 8;
  g.DureeSequence = TypeDuree(1.0 / 24);
  b->InitialiserParametres(g);
  // The year must be dated before an absence can be worded: place 0 falls on this first date, and
  // the expected "01/09/25" comes from it.
  b->ParametresAnnee()->SetPremiereDate(TDateTime(45901.0));  // Monday 1 September 2025
  b->ParametresAnnee()->SetDerniereDate(TDateTime(45901.0 + 300));
  TypeCivilite c;
  b->XiCivilite()->ValeursParDefaut(c);
  c.Nom = u"M.";
  const uint32_t LMonsieur = b->XiCivilite()->CreerArticle(c);
  const uint32_t LProfesseur = Professeur(u"DUPONT", u"Jean");
  // Professeur takes no title, so the record is copied out, completed and written back with
  // Modifier.
  TypeProfesseur p = b->XiProfesseur()->Article(LProfesseur);
  p.NumeroCivilite = LMonsieur;
  b->XiProfesseur()->Modifier(LProfesseur, p);
  const uint32_t LEleve = Eleve(u"MARTIN", u"", u"Anne");
  TReferencesRequisesEssai LRefs;
  // Places 2 to 5 of a day of 8.
  auto LAbsence = [&](uint32_t AProfesseur, uint32_t AJour) {
    TypeAbsenceEleve a;
    b->XiAbsenceEleve()->ValeursParDefaut(a);
    a.NumeroEleve = LEleve;
    // Day 0 gives places 2 to 5 and day 1 gives 10 to 13, so the two absences of the same pupil do
    // not overlap.
    a.PlaceDebut = AJour * 8 + 2;
    a.PlaceFin = AJour * 8 + 5;
    a.NumeroProfesseur = AProfesseur;
    return LRefs.Creer(b->XiAbsenceEleve(), a);
  };
  TRequetesVisuAbsenceEleve& v = *b->RequetesVisuAbsenceEleve();
  const std::vector<UString> LTextes = v.TextesAbsence(LAbsence(LProfesseur, 0));
  ASSERT_EQ(LTextes.size(), 3u);
  // Only the first 12 characters, the date and its blank, are compared. The rest of the text is
  // left unchecked.
  EXPECT_EQ(LTextes[0].substr(0, 12), u"le 01/09/25 ");
  EXPECT_EQ(LTextes[1], u"MARTIN Anne");
  EXPECT_EQ(LTextes[2], u"M. DUPONT Jean");
  // Teacher number 0 means no teacher. The list still has three texts, the last one reading
  // "aucun", so the positions do not shift.
  const std::vector<UString> LSansProfesseur = v.TextesAbsence(LAbsence(0, 1));
  ASSERT_EQ(LSansProfesseur.size(), 3u);
  EXPECT_EQ(LSansProfesseur[1], u"MARTIN Anne");
  EXPECT_EQ(LSansProfesseur[2], u"aucun");
}

TEST_F(VisuIndividuBase, NomFichierPhoto) {
  const uint32_t LJean = Professeur(u"DUPONT", u"Jean");
  const uint32_t LSansPrenom = Professeur(u"MARTIN", u"");
  // The blanks are on the inner sides of both parts. Joined as they stand with a blank separator,
  // they would leave three blanks between DURAND and Paul; the expected name has one.
  const uint32_t LBlancs = Professeur(u"DURAND ", u" Paul");
  const uint32_t LAvecNumero = Eleve(u"LEROY", u"1234567890A");
  const uint32_t LSansNumero = Eleve(u"PETIT", u"");
  struct Cas {
    TypeGenreIndividu Genre;
    uint32_t Numero;
    const char16_t* Separateur;
    TypeModeNomFichierPhoto Mode;
    const char16_t* Attendu;
  };
  // The national number names a photo only for a pupil who has one. A teacher, or a pupil without
  // a number, gives an empty text. The other modes differ in the order of the parts and in how
  // many first names they keep, and the separator is used as given, even when empty.
  for (const Cas& c : std::vector<Cas>{
           {GI_Professeur, LJean, u"_", MFP_NumeroNational, u""},
           {GI_Eleve, LSansNumero, u"_", MFP_NumeroNational, u""},
           {GI_Eleve, LAvecNumero, u"_", MFP_NumeroNational, u"1234567890A.jpg"},
           {GI_Professeur, LJean, u"_", MFP_NomPuisPrenoms, u"DUPONT_Jean.jpg"},
           {GI_Professeur, LJean, u" ", MFP_NomPuisQuePremierPrenom, u"DUPONT Jean.jpg"},
           {GI_Professeur, LJean, u"-", MFP_PrenomsPuisNom, u"Jean-DUPONT.jpg"},
           {GI_Professeur, LJean, u"", MFP_Que1erPrenomPuisNom, u"JeanDUPONT.jpg"},
           // Without first names: the separator and the name, trimmed.
           {GI_Professeur, LSansPrenom, u"_", MFP_PrenomsPuisNom, u"_MARTIN.jpg"},
           {GI_Professeur, LSansPrenom, u" ", MFP_PrenomsPuisNom, u"MARTIN.jpg"},
           {GI_Professeur, LBlancs, u" ", MFP_NomPuisPrenoms, u"DURAND Paul.jpg"},
           // Nothing to name: no ".jpg".
           {GI_Professeur, LJean + 100, u" ", MFP_NomPuisPrenoms, u""},
           {GI_Academie, LJean, u"_", MFP_NomPuisPrenoms, u""},
       }) {
    EXPECT_EQ(NomFichierPhoto(&*b, c.Genre, c.Numero, c.Separateur, c.Mode), c.Attendu)
        << int(c.Genre) << " " << c.Numero << " " << int(c.Mode);
  }
}

TEST_F(VisuIndividuBase, UnNomDePhotoNeSortPasDuDossier) {
  const UString LDossier = CheminU("photos");
  // The text is kept as the names make it; only the checked join refuses it.
  const uint32_t LPoints = Professeur(u"..", u"");
  // The name "..", the separator "/" and an empty first name add up to "../.jpg". The function
  // that makes the name does not filter it, so a caller that builds a path has to go through
  // CheminFichierPhoto.
  const UString LNom = NomFichierPhoto(&*b, GI_Professeur, LPoints, u"/", MFP_NomPuisPrenoms);
  EXPECT_EQ(LNom, u"../.jpg");
  // Refused are a step to the parent folder, both kinds of slash, an absolute path and an empty
  // name. All raise the same exception.
  for (const UString& n : {LNom, UString(u"../DUPONT.jpg"), UString(u"DUPONT/Jean.jpg"),
                           UString(u"DUPONT\\Jean.jpg"), UString(u"/etc/passwd"), UString(u"")})
    EXPECT_THROW(CheminFichierPhoto(LDossier, n), ECheminRefuse) << VersUtf8(n);
  // An empty folder is refused even when the file name itself is acceptable.
  EXPECT_THROW(CheminFichierPhoto(u"", u"DUPONT.jpg"), ECheminRefuse);
  // An accepted name is joined to the folder with "/" and otherwise unchanged, blanks included.
  EXPECT_EQ(CheminFichierPhoto(LDossier, u"DUPONT Jean.jpg"), LDossier + u"/DUPONT Jean.jpg");
}

TEST(DonneesBloquantes, ForcagesRetires) {
  struct Cas {
    TypesForcageDonneesBloquantesSR Forcages;
    uint32_t Attendu;
  };
  // Without forcings the mask is 511, bits 0 to 8 all set, and each forcing clears its own bits.
  // FDBSR_Notes takes 1 (510), FDBSR_Evaluations takes 2 (509), FDBSR_Appreciations takes three
  // bits, 0x1C (483), and FDBSR_PartitionSystem takes 256 (255). Together they take 1 + 2 + 28 +
  // 32 + 64 + 128 + 256 = 511, which leaves 0.
  for (const Cas& c : std::vector<Cas>{
           {{}, 511},
           {{FDBSR_Notes}, 510},
           {{FDBSR_Appreciations}, 511 & ~0x1Cu},
           {{FDBSR_Evaluations}, 509},
           {{FDBSR_Historiques}, 511 & ~0x20u},
           {{FDBSR_EvaluationsHistoriques}, 511 & ~0x40u},
           {{FDBSR_Exercices}, 511 & ~0x80u},
           {{FDBSR_PartitionSystem}, 255},
           {{FDBSR_Notes, FDBSR_Evaluations}, 508},
           {{FDBSR_Notes, FDBSR_Appreciations, FDBSR_Evaluations, FDBSR_Historiques,
             FDBSR_EvaluationsHistoriques, FDBSR_Exercices, FDBSR_PartitionSystem},
            0},
       }) {
    EXPECT_EQ(CalculerDonneesBloquantes(c.Forcages), c.Attendu) << int(c.Forcages.Octets()[0]);
  }
  // The byte of the stored set: bit n for value n.
  EXPECT_EQ(TypesForcageDonneesBloquantesSR({FDBSR_Evaluations, FDBSR_PartitionSystem}).Octets()[0],
            0x44);
}

TEST(DonneesBloquantes, ErreurSuppressionProfesseur) {
  EXPECT_EQ(EErreurSuppressionProfesseurAvecNotes().Message(),
            u"Suppression d'un professeur avec des notes, appréciations ou évaluations");
  // A text given to the constructor replaces the default message entirely.
  EXPECT_EQ(EErreurSuppressionProfesseurAvecNotes(u"autre").Message(), u"autre");
}

namespace visu_individu_test {

// Carries an interface identifier and a service, which is enough for a lookup in the list.
// Invoquer can stay empty because the test gets the service object itself and makes no call
// through the proxy.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// TNonApplicable_IServicePersonnel supplies the methods of the interface, so the class needs no
// body of its own. Only the object's identity matters to the test.
class TServicePersonnelEssai : public TObjetInterfacable, public TNonApplicable_IServicePersonnel {
 public:
  TS_CLASSE(TServicePersonnelEssai, TObjetInterfacable)
  TS_INTERFACES(IServicePersonnel)
  TServicePersonnelEssai() : TObjetInterfacable(true) {}
};

}  // namespace visu_individu_test

TEST(DonneesBloquantes, ServicesDesPersonnes) {
  TBaseScoEssai b;
  // No list: no service.
  EXPECT_FALSE(GetServicePersonnel(&*b));
  // A null base is treated like a base without a list: no service and no exception.
  EXPECT_FALSE(GetServicePersonnel(nullptr));
  TListeProxiesServicesInvocables LProxies;
  auto LService = Nouveau<TServicePersonnelEssai>();
  // The proxy is found by the interface's IID, so it must carry that of IServicePersonnel. It
  // receives its service, then joins the list, and the list is attached to the base last.
  IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(IServicePersonnel::IID);
  p->SetService(IPtr<IInterface>(LService));
  LProxies.AjouterProxy(p);
  TSetupBaseXi::SetListeProxies(&*b, &LProxies);
  // The cast to the interface is needed for the comparison: the class has several bases, so the
  // address of its interface part may differ from that of the object.
  EXPECT_EQ(GetServicePersonnel(&*b).get(), static_cast<IServicePersonnel*>(LService.get()));
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    TGUID Guid;
  };
  // Once a list is attached, a service that is not in it raises, whereas a base without a list
  // gave an empty pointer above. Pupils and teachers were not registered here.
  for (const Cas& c : std::vector<Cas>{
           {"élève", [&] { GetServiceEleve(&*b); }, IServiceEleve::IID},
           {"professeur", [&] { GetServiceProfesseur(&*b); }, IServiceProfesseur::IID}}) {
    try {
      c.Appel();
      // Reached only when the call did not raise. Without it the test would pass in silence.
      ADD_FAILURE() << c.Nom;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Service non recensé " + c.Guid.VersTexte()) << c.Nom;
    }
  }
  // LProxies is declared after b and so is destroyed before it. The base is detached first, so
  // that it is not left with a pointer to a dead list.
  TSetupBaseXi::SetListeProxies(&*b, nullptr);
}

}  // namespace tessaron
