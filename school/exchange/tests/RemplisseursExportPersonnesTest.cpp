// The fillers of the people tables: the IG columns and private columns of
// KIV_ELEVE, memberships by interval, the login records' stored forms, and a
// walk of every table of the list whose files and traces never show a login
// or a password.
#include <gtest/gtest.h>

#include "essais/DossierEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/exchange/ExportTableXML.h"
#include "school/exchange/FichierDBase.h"
#include "school/exchange/RemplisseursExport.h"
#include "school/exchange/RemplisseursExportPersonnes.h"
#include "school/exchange/tests/ExportTableEnregistreeEssai.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Mutuelle.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

namespace tessaron {
namespace {

using essai_export::TExportTableEnregistree;

// The tests share this set-up: records go into B through R.Creer, C tells a filler which base and
// options to use, and Remplir hands back what the filler wrote. GoogleTest builds a new fixture
// for each test, so options changed in C or rows added to B don't carry over to the next one.
class PersonnesExport : public essai::DossierEssai {
 protected:
  PersonnesExport() {
    C.Base = &*B;
    Debut = B->ParametresAnnee()->GetPremiereDate();
    Fin = B->ParametresAnnee()->GetDerniereDate();
    // Ten days in, the export date falls inside a membership running from Debut to Debut + 30 and
    // before one starting at Debut + 60, the two intervals used further down.
    C.DateExport = Debut + 10;
  }
  // Runs one filler into a fresh recording table and fails the test if the table noted a misuse.
  // The reference returned stays valid through later calls: FTables may move its pointers when it
  // grows, but the tables they own stay where they are.
  TExportTableEnregistree& Remplir(TRemplisseurTableExportee ARemplir) {
    FTables.push_back(Nouveau<TExportTableEnregistree>());
    ARemplir(*FTables.back(), C);
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion needs a function returning void.
    EXPECT_EQ(FTables.back()->Fautes, std::vector<std::string>());
    return *FTables.back();
  }
  uint32_t Eleve(const char16_t* ANom) {
    TypeEleve e;
    B->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.Prenom = u"Léa";
    // The column test searches the exported text for this number and for the policy below, so a
    // change here must be made there too.
    e.NumeroSecuriteSociale.Numero = u"2990775123456";
    e.NumeroSecuriteSociale.Cle = u"42";
    e.PoliceAssurance = u"POLICE-77";
    return R.Creer(B->XiEleve(), e);
  }
  // Creates the class and its partition on the first call and returns the same class afterwards;
  // FClasse at 0 means not created yet. FPartition is filled by the same call.
  uint32_t Classe() {
    if (!FClasse) {
      TypeClasse k;
      B->XiClasse()->ValeursParDefaut(k);
      k.Nom = u"6A";
      FClasse = R.Creer(B->XiClasse(), k);
      TypePartition p;
      B->XiPartition()->ValeursParDefaut(p);
      p.Nom = u"GR";
      p.NumeroClasse = FClasse;
      FPartition = R.Creer(B->XiPartition(), p);
    }
    return FClasse;
  }
  // A group drawing on a part of its own, and the part.
  std::pair<uint32_t, uint32_t> Groupe(const char16_t* ANom) {
    TypePartieDeClasse p;
    B->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    // Classe() has to run before FPartition is read on the next line: on the first group it is
    // this call that creates the partition, and FPartition would still be 0 without it.
    p.NumeroClasse = Classe();
    p.NumeroPartition = FPartition;
    const uint32_t LPartie = R.Creer(B->XiPartieDeClasse(), p);
    TypeGroupe g;
    B->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = ANom;
    const uint32_t LGroupe = R.Creer(B->XiGroupe(), g);
    TypeRelationGroupeComposante c;
    c.NumeroGroupe = LGroupe;
    c.NumeroComposante = LPartie;
    c.GenreComposante = TypeGenreRessource::PartieDivision;
    R.Creer(B->XiRelationGroupeComposante(), c);
    // The two numbers serve different ends: the group's gives the Ident expected in the export,
    // the part's is what a pupil is made a member of through Membre.
    return {LGroupe, LPartie};
  }
  // ARessource is read according to AGenre: a class number with Classe, a part number with
  // PartieDivision. A pupil is never tied to a group directly here; the link goes through the part
  // that Groupe attached to it.
  void Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADebut,
              double AFin) {
    TypeRelationRessourceEleve r;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    R.Creer(B->XiRelationRessourceEleve(), r);
  }

  TBaseScoEssai B;
  TReferencesRequisesEssai R;
  TContexteExportTables C;
  double Debut = 0, Fin = 0;
  uint32_t FClasse = 0, FPartition = 0;
  // Owns the tables returned by Remplir, in call order, so a test can also reach them by index.
  std::vector<IPtr<TExportTableEnregistree>> FTables;
};

TEST_F(PersonnesExport, VingtColonnesDeGroupesAuMoinsDansLOrdreDesArticles) {
  const uint32_t e = Eleve(u"Martin");
  // Three different orders are in play: groups are created G3, G1, G2, the pupil joins them G2,
  // G3, G1, and by name they would be G1, G2, G3. Only the creation order satisfies the
  // expectation on IG1 to IG3, so a sort by name or by membership would be caught.
  const auto g3 = Groupe(u"G3"), g1 = Groupe(u"G1"), g2 = Groupe(u"G2");
  Membre(e, TypeGenreRessource::Classe, Classe(), Debut, Fin);
  for (auto g : {g2, g3, g1}) Membre(e, TypeGenreRessource::PartieDivision, g.second, Debut, Fin);
  const auto& t = Remplir(RemplirExportEleve);
  ASSERT_EQ(t.Lignes.size(), 1u);
  // Indice gives -1 for a column that does not exist, hence the test against 0 here and against -1
  // for IG21. Three groups still yield all twenty columns.
  ASSERT_GE(t.Indice("IG20"), 0);
  EXPECT_EQ(t.Indice("IG21"), -1);
  EXPECT_EQ(t.Indice("IG1"), t.Indice("ICLASSE") + 1);
  EXPECT_EQ(t.Indice("TELEPHON"), t.Indice("IG20") + 1);
  std::vector<std::string> LAttendus;
  // The IG columns carry the Ident of the group, not its record number nor that of the part.
  for (auto g : {g3, g1, g2}) LAttendus.push_back(std::to_string(B->XiGroupe()->GetIdent(g.first)));
  EXPECT_EQ((std::vector<std::string>{t.Valeur(0, "IG1"), t.Valeur(0, "IG2"), t.Valeur(0, "IG3")}),
            LAttendus);
  EXPECT_EQ(t.Valeur(0, "IG4"), "");
  EXPECT_EQ(t.Valeur(0, "NGEP"), "0");
}

TEST_F(PersonnesExport, ColonnesPriveesSelonLePartenaire) {
  Eleve(u"Martin");
  struct TCas {
    bool Privees;
    size_t Colonnes;
  };
  // 75 columns with the private tables and 67 without. The 20 in both sums stands for IG1 to IG20;
  // the eight columns that go include ICIVILITE and NUMCONTRAT.
  for (TCas c : {TCas{true, 1 + 1 + 24 + 20 + 22 + 7}, TCas{false, 1 + 24 + 20 + 22}}) {
    C.AvecTablesPrivees = c.Privees;
    const auto& t = Remplir(RemplirExportEleve);
    EXPECT_EQ(t.Colonnes.size(), c.Colonnes) << c.Privees;
    EXPECT_EQ(t.Indice("ICIVILITE") >= 0, c.Privees);
    EXPECT_EQ(t.Indice("NUMCONTRAT") >= 0, c.Privees);
    // Tout() is searched as well as the column names, so a private value slipping into a column
    // that remains would also fail.
    EXPECT_EQ(t.Tout().find("2990775123456") != std::string::npos, c.Privees);
    EXPECT_EQ(t.Tout().find("POLICE-77") != std::string::npos, c.Privees);
  }
  // Index 0 is the private round and 1 the other, which holds because nothing else in this test
  // calls Remplir. Swapping the cases of the loop would swap these two lines.
  EXPECT_EQ(FTables[0]->NomsColonnes().back(), "NUMCONTRAT");
  EXPECT_EQ(FTables[1]->NomsColonnes().back(), "CLASSE_1");
}

TEST_F(PersonnesExport, UneLigneParIntervalleDAppartenance) {
  const uint32_t e = Eleve(u"Martin");
  const auto g = Groupe(u"Latin");
  const uint32_t LClasse = Classe();
  // The pupil leaves the group after 30 days and returns at day 60. Each stay must keep its own
  // row, with no merging into one period, and the class membership below must not add a third row
  // to the group table.
  Membre(e, TypeGenreRessource::PartieDivision, g.second, Debut, Debut + 30);
  Membre(e, TypeGenreRessource::PartieDivision, g.second, Debut + 60, Fin);
  Membre(e, TypeGenreRessource::Classe, LClasse, Debut, Fin);
  const auto& t = Remplir(RemplirExportRelationGroupeEleve);
  ASSERT_EQ(t.Lignes.size(), 2u);
  EXPECT_EQ(t.Colonne("DATEDEB"),
            (std::vector<std::string>{VersUtf8(TexteDateDBase(Debut, false)),
                                      VersUtf8(TexteDateDBase(Debut + 60, false))}));
  EXPECT_EQ(t.Colonne("DATEFIN"),
            (std::vector<std::string>{VersUtf8(TexteDateDBase(Debut + 30, false)),
                                      VersUtf8(TexteDateDBase(Fin, false))}));
  EXPECT_EQ(t.Colonnes[3].Description, "Date de sortie de l'élève dans le groupe");
  const auto& c = Remplir(RemplirExportRelationClasseEleve);
  ASSERT_EQ(c.Lignes.size(), 1u);
  EXPECT_EQ(c.Valeur(0, "ICLASSE"), std::to_string(B->XiClasse()->GetIdent(LClasse)));
  // The pupil table and the class membership table must name the same class for the export date.
  EXPECT_EQ(Remplir(RemplirExportEleve).Valeur(0, "ICLASSE"), c.Valeur(0, "ICLASSE"));
}

TEST_F(PersonnesExport, LongueurDuNumeroInseeReglable) {
  TypeProfesseur p;
  B->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"Durand";
  p.NumeroInsee = u"1750575123456";
  R.Creer(B->XiProfesseur(), p);
  // 0 asks for the default length and 20 for a length of its own. The setter takes no context, so
  // the setting lives outside the fixture: the final 0 puts the default back for the tests that
  // follow in the same process.
  for (uint8_t l : {uint8_t(0), uint8_t(20), uint8_t(0)}) {
    if (l)
      SetLongueurNumeroInseeExport(l);
    else
      SetLongueurNumeroInseeExport(0);
    // The setting has to precede this call, since the filler declares the column, length included,
    // while it runs. The value itself must come out the same for either length.
    const auto& t = Remplir(RemplirExportProfesseur);
    const int i = t.Indice("NUMINSEE");
    ASSERT_GE(i, 0);
    EXPECT_EQ(t.Colonnes[size_t(i)].Longueur, l ? l : KLongueurNumeroInseeExportDefaut);
    EXPECT_EQ(t.Valeur(0, "NUMINSEE"), "1750575123456");
    EXPECT_EQ(t.Colonnes.size(), 78u);
  }
}

// A base with a login record, a teacher holding it and a pupil, walked
// through every filler of the list into dBASE and XML files, with the
// traces on.
TEST_F(PersonnesExport, IdentifiantsJamaisEnClairNiDansLesTraces) {
  TypeAuthentifiant a;
  B->XiAuthentifiant()->ValeursParDefaut(a);
  a.Login.SetEnClair(u"jeanne.dupont");
  a.MotDePasse.SetEnClair(u"S3cret!Mot");
  const uint32_t LLogin = R.Creer(B->XiAuthentifiant(), a);
  TypeProfesseur p;
  B->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"Dupont";
  // Ties the teacher to the login record, so the walk also covers a table that refers to a login
  // without being the login table.
  p.NumeroAuthentifiant = LLogin;
  R.Creer(B->XiProfesseur(), p);
  Eleve(u"Martin");
  TypeMutuelle m;
  m.Nom = u"Mutuelle Privée";
  R.Creer(B->XiMutuelle(), m);
  const std::string LForme = VersUtf8(a.Login.VersChaine());
  const std::string LFormeMot = VersUtf8(a.MotDePasse.VersChaine());
  // These bounds matter to the searches below: a stored form cut to its column would not be found
  // whole in the login table's file, and a cut copy elsewhere would escape a search for the full
  // text.
  ASSERT_LE(LForme.size(), 136u) << "the stored form fits LOGIN";
  ASSERT_LE(LFormeMot.size(), 56u) << "the stored form fits MOTPASSE";

  const auto& t = Remplir(RemplirExportAuthentifiant);
  EXPECT_EQ(t.Valeur(0, "LOGIN"), LForme);
  EXPECT_EQ(t.Valeur(0, "MOTPASSE"), LFormeMot);
  EXPECT_EQ(t.SansCodePage, (std::set<std::string>{"LOGIN", "MOTPASSE"}));

  // Private columns are switched on so that the walk covers the widest output.
  C.AvecTablesPrivees = true;
  TTraceSimple LTrace(KTraceTablesExportees, CheminU("tables.traces"), false, 1, false);
  TTraceSimple LTraceDBase(u"FichiersDBase", CheminU("dbase.traces"), false, 1, false);
  TTraceSimple LTraceXML(u"ExportTableXML", CheminU("xml.traces"), false, 1, false);
  LTrace.Activer(1);
  LTraceDBase.Activer(1);
  LTraceXML.Activer(1);
  std::string LTout;
  for (const TTableExportee& x : TablesExporteesSco()) {
    // Every entry of the list must have a filler; stopping here avoids a call through a null
    // pointer two lines on.
    ASSERT_NE(x.Remplir, nullptr) << x.Nom;
    for (uint8_t LFormat : {uint8_t(1), uint8_t(2)}) {
      IPtr<IExportTable> d;
      CreerExportTable(U(std::string("KIV_") + x.Nom), LFormat, d);
      x.Remplir(*d, C);
      IPtr<IFluxImportExport> f;
      d->Terminer(f);
      // Terminer hands over the finished file as a stream; the bytes can be read back only if it
      // is the in-memory kind, which the cast checks.
      auto* s = dynamic_cast<TMemoryStream*>(f->GetStream());
      ASSERT_NE(s, nullptr);
      // The login table is the one place where the stored form has to appear, so its file is
      // checked for it and kept out of LTout, where the same form must not be found.
      if (std::string(x.Nom) != "AUTHENTIFIANT")
        LTout += std::string(s->Octets().begin(), s->Octets().end());
      else
        EXPECT_NE(std::string(s->Octets().begin(), s->Octets().end()).find(LForme),
                  std::string::npos);
    }
  }
  // The traces are stopped before their files are read, so that none is still being written to.
  LTrace.Desactiver();
  LTraceDBase.Desactiver();
  LTraceXML.Desactiver();
  const std::string LTraces = Lire("tables.traces") + Lire("dbase.traces") + Lire("xml.traces");
  // Both the plain texts and their stored forms are looked for: outside the login table, even the
  // stored form counts as a leak.
  for (const std::string& v :
       {std::string("jeanne.dupont"), std::string("S3cret!Mot"), LForme, LFormeMot}) {
    EXPECT_EQ(LTraces.find(v), std::string::npos) << v;
    EXPECT_EQ(LTout.find(v), std::string::npos) << v;
  }
}

}  // namespace
}  // namespace tessaron
