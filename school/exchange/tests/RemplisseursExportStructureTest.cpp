// The fillers of the reference and structure tables against a recording
// table and a small base, the conversions of places into minutes, and one
// table read back by Debian's dbfread through the dBASE writer.
#include <gtest/gtest.h>

#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/RemplisseursExport.h"
#include "school/exchange/RemplisseursExportStructure.h"
#include "school/exchange/tests/ExportTableEnregistreeEssai.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"

namespace tessaron {
namespace {

using essai_export::TExportTableEnregistree;

TEST(MinutesExport, PlacesEtSessions) {
  // Four places of 30 minutes a day; Monday, Tuesday, Thursday and Friday
  // worked (the week starts on Monday); the day starts at 8:00.
  TGrilleMinutesExport g;
  // Four places of 30 minutes make a two-hour day, and four worked days make the 16 places of the
  // week. In JoursOuvres index 0 is the Monday, so the false at index 2 is the Wednesday.
  g.PlacesParJour = 4;
  g.PlacesParSemaine = 16;
  g.MinutesParPlace = 30;
  g.MinutesParSequence = 60;
  g.DebutJournee = 480;
  g.JoursOuvres = {true, true, false, true, true, false, false};
  g.PremierJourSemaine = 2;
  struct TCas {
    const char* Nom;
    uint32_t Place;
    int32_t Attendu;
  };
  // Minutes run from midnight at the start of the week: calendar day times 1440, plus the start of
  // the day, plus the rank in the day times 30. Place 6 is 6 / 4 = day 1, rank 2, so 1440 + 480 +
  // 60 = 1980. Place 8 opens the third worked day, which is Thursday, calendar day 3, because
  // Wednesday uses up no places but still counts its 1440 minutes. Place 16 is the first one past
  // the week and gives -1.
  const TCas LPlaces[] = {
      {"premier créneau", 0, 480},
      {"deuxième jour, troisième créneau", 6, 1440 + 60 + 480},
      {"le jeudi après le mercredi chômé", 8, 3 * 1440 + 480},
      {"dernière place", 15, 4 * 1440 + 90 + 480},
      {"au-delà de la semaine", 16, -1},
      {"place non placée", 0xFFFFFFFF, -1},
  };
  for (const TCas& c : LPlaces) EXPECT_EQ(PlaceEnMinutesExport(g, c.Place), c.Attendu) << c.Nom;
  // A son counts from its father, placed or not.
  EXPECT_EQ(PlaceFilsEnMinutesExport(g, 3), 90);
  EXPECT_EQ(PlaceFilsEnMinutesExport(g, 0), 0);

  // Sessions of 2 places a day, 2 places a sequence (30 minutes a place),
  // starting at 17:00.
  const double LLundi = EncoderDate(2026, 9, 7);
  // In September 2026 the 7th is a Monday, the 10th a Thursday and the 11th a Friday; the expected
  // day counts below depend on it.
  const double LJeudi = EncoderDate(2026, 9, 10);
  const double LVendredi = EncoderDate(2026, 9, 11);
  struct TCasSession {
    const char* Nom;
    double Debut;
    uint32_t Place;
    int32_t Attendu;
  };
  // Days count from the session's first date and not from the start of the week. From Monday,
  // place 5 is 5 / 2 = third worked day, rank 1: Thursday, three days on, so 3 * 1440 + 1020 + 30
  // = 5370. From Friday, place 2 opens the second worked day, the Monday three days later. From
  // Thursday, place 4 opens the third, after Friday and the weekend, four days on.
  const TCasSession LSessions[] = {
      {"premier jour", LLundi, 1, 1020 + 30},
      {"deuxième jour ouvré", LLundi, 2, 1440 + 1020},
      {"troisième jour ouvré par-dessus le mercredi", LLundi, 5, 3 * 1440 + 1020 + 30},
      {"deuxième jour par-dessus le week-end", LVendredi, 2, 3 * 1440 + 1020},
      {"troisième jour par-dessus le week-end", LJeudi, 4, 4 * 1440 + 1020},
      {"place 65535", LLundi, 65535, -1},
  };
  for (const TCasSession& c : LSessions)
    EXPECT_EQ(PlaceSessionEnMinutesExport(g, c.Debut, 2, 2, 1020, c.Place), c.Attendu) << c.Nom;
  // Zero places a day leaves no way to split a place into day and rank, so the answer is -1 and
  // not a division by zero.
  EXPECT_EQ(PlaceSessionEnMinutesExport(g, LLundi, 0, 2, 1020, 1), -1) << "session sans place";
  g.JoursOuvres = {};
  // Place 3 at two a day belongs to the second worked day, which cannot be reached in a grid that
  // has none; the conversion must give up with -1.
  EXPECT_EQ(PlaceSessionEnMinutesExport(g, LLundi, 2, 2, 1020, 3), -1) << "grille sans jour ouvré";
  // A sequence lasts 60 minutes, so at 2 places a sequence 3 places last 90. With 0 places a
  // sequence the length cannot be computed and the result is 0, not -1 as for a position.
  EXPECT_EQ(PlacesSessionEnMinutesExport(g, 2, 3), 90);
  EXPECT_EQ(PlacesSessionEnMinutesExport(g, 0, 3), 0);
  // The duration is a fraction of a day: 1.5 / 24 is an hour and a half.
  EXPECT_EQ(DureeEnMinutesExport(TypeDuree(1.5 / 24)), 90);
}

// A base with two establishments, a class in each with a partition and its
// parts, and groups with and without an export name.
class StructureExport : public ::testing::Test {
 protected:
  StructureExport() : FNoms(Nouveau<TAssociationCardinalString>(u"", false)) {
    C.Base = &*B;
    // C keeps a bare pointer; FNoms holds the object, so names added later through FNoms are seen
    // by the fillers.
    C.NomsGroupes = FNoms.get();
    TypeEtablissementBase e;
    B->XiEtablissementBase()->ValeursParDefaut(e);
    e.Rang = Et_Principal;
    Etab1 = R.Creer(B->XiEtablissementBase(), e);
    // The same record is reused, so the two establishments differ by their rank alone.
    e.Rang = Et_Secondaire;
    Etab2 = R.Creer(B->XiEtablissementBase(), e);
    TypeNiveau n;
    B->XiNiveau()->ValeursParDefaut(n);
    n.Libelle = u"6e";
    // The level has to exist before the classes, since Classe() copies Niveau into each of them.
    Niveau = R.Creer(B->XiNiveau(), n);
    Classe1 = Classe(u"6A", Etab1);
    Classe2 = Classe(u"6B", Etab2);
    // The second class gets its partition and part first. Creation order therefore differs from
    // the order of the classes, and the expected lists, LV before GR and ALL before G1, show which
    // one the export follows.
    Partition2 = Partition(u"LV", Classe2);
    Partie(u"ALL", Classe2, Partition2);
    Partition1 = Partition(u"GR", Classe1);
    Partie(u"G1", Classe1, Partition1);
  }

  uint32_t Classe(const char16_t* ANom, uint32_t AEtab) {
    TypeClasse c;
    B->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    c.NumeroEtablissementBase = AEtab;
    c.NumeroNiveau = Niveau;
    return R.Creer(B->XiClasse(), c);
  }
  uint32_t Partition(const char16_t* ANom, uint32_t AClasse) {
    TypePartition p;
    B->XiPartition()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    return R.Creer(B->XiPartition(), p);
  }
  uint32_t Partie(const char16_t* ANom, uint32_t AClasse, uint32_t APartition) {
    TypePartieDeClasse p;
    B->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    return R.Creer(B->XiPartieDeClasse(), p);
  }
  // Each call fills a table of its own, kept in FTables, so a reference obtained earlier can still
  // be read after further calls. Any misuse noted by the table fails the test without stopping it.
  TExportTableEnregistree& Remplir(TRemplisseurTableExportee ARemplir) {
    FTables.push_back(Nouveau<TExportTableEnregistree>());
    ARemplir(*FTables.back(), C);
    EXPECT_EQ(FTables.back()->Fautes, std::vector<std::string>());
    return *FTables.back();
  }
  // Gives the text expected in a reference column: the export writes a record's Ident, which tests
  // should not assume equal to its number.
  std::string Ident(TXiClientServeur_* AXi, uint32_t ANumero) {
    return std::to_string(AXi->GetIdent(ANumero));
  }

  TBaseScoEssai B;
  TReferencesRequisesEssai R;
  TContexteExportTables C;
  IPtr<TAssociationCardinalString> FNoms;
  std::vector<IPtr<TExportTableEnregistree>> FTables;
  uint32_t Etab1 = 0, Etab2 = 0, Niveau = 0, Classe1 = 0, Classe2 = 0, Partition1 = 0,
           Partition2 = 0;
};

TEST_F(StructureExport, SemainesAOuBSinonFeriees) {
  TypeDomaine a, b;
  // Week 3 is put in both domains on purpose. The expected A, A, A, B, F shows that A wins there,
  // that both ends of an interval count, and that week 5, in neither domain, becomes F.
  a.AjouterIntervalle(1, 3);
  b.AjouterIntervalle(3, 4);
  B->ParametresAnnee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ1), a);
  B->ParametresAnnee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ2), b);
  const auto& t = Remplir(RemplirExportPeriode);
  ASSERT_EQ(t.Lignes.size(), 52u);
  const auto LTypes = t.Colonne("PERIODE");
  EXPECT_EQ(std::vector<std::string>(LTypes.begin(), LTypes.begin() + 5),
            (std::vector<std::string>{"A", "A", "A", "B", "F"}));
  EXPECT_EQ(LTypes.back(), "F");
  // Rows count from 0 and weeks from 1, so the last row, 51, is week 52.
  EXPECT_EQ(t.Valeur(51, "IDENT"), "52");
  EXPECT_EQ(t.Colonnes[0].Description, "Numero de semaine dasn l'année scolaire (1-52)");
}

TEST_F(StructureExport, FiltreEtablissementSurClassesEtCeQuiEnDepend) {
  struct TCas {
    bool Filtre;
    std::vector<std::string> Classes, Partitions, Parties;
  };
  // Partitions and parts carry no establishment in this set-up, only a class, so the filter has to
  // reach them through it: keeping Etab1 keeps 6A, then GR and G1.
  const TCas LCas[] = {
      {false, {"6A", "6B"}, {"LV", "GR"}, {"ALL", "G1"}},
      {true, {"6A"}, {"GR"}, {"G1"}},
  };
  for (const TCas& c : LCas) {
    C.FiltreEtablissement = c.Filtre;
    // Set in both rounds: with the flag off, the number alone must filter nothing.
    C.NumeroEtablissement = Etab1;
    EXPECT_EQ(Remplir(RemplirExportClasse).Colonne("NOM"), c.Classes) << c.Filtre;
    EXPECT_EQ(Remplir(RemplirExportPartition).Colonne("NOM"), c.Partitions) << c.Filtre;
    EXPECT_EQ(Remplir(RemplirExportPartie).Colonne("NOM"), c.Parties) << c.Filtre;
  }
  // References become the Idents of the records they name.
  C.FiltreEtablissement = false;
  // The loop ended with the filter on, hence the reset just above. With all the parts back, row 0
  // is ALL, the first created, which belongs to Partition2.
  const auto& p = Remplir(RemplirExportPartie);
  EXPECT_EQ(p.Valeur(0, "PARTITION"), Ident(B->XiPartition(), Partition2));
  EXPECT_EQ(Remplir(RemplirExportClasse).Valeur(0, "NIVEAUCP"), Ident(B->XiNiveau(), Niveau));
}

TEST_F(StructureExport, ColonnesDeLaClasse) {
  const auto& t = Remplir(RemplirExportClasse);
  const auto n = t.NomsColonnes();
  // The checks below index up to 21, so a wrong count must stop the test here. The seven DEMIP
  // columns, 15 to 21, close the table.
  ASSERT_EQ(n.size(), 22u);
  EXPECT_EQ(n[4], "MH");
  EXPECT_EQ(n[15], "DEMIP_1");
  EXPECT_EQ(n[21], "DEMIP_7");
  EXPECT_EQ(t.Colonnes[21].Description, "Jours de demi-pension de la classe");
  EXPECT_EQ(t.Colonnes[6].Description, "Maximum d'heures pendant une après-Midi d'une classe");
}

TEST_F(StructureExport, GroupeSansNomDExport) {
  TypeGroupe g;
  B->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = u"Latin";
  g.NomMALVERO = u"Latin";
  g.NumeroNiveau = Niveau;
  const uint32_t LLatin = R.Creer(B->XiGroupe(), g);
  g.NomKIV = g.NomMALVERO = u"Grec";
  // The second group has no level and gets no entry in FNoms, while Latin has both.
  g.NumeroNiveau = 0;
  R.Creer(B->XiGroupe(), g);
  // The export name is keyed by the group's record number, so it can only be set once the group
  // has been created.
  FNoms->SetValeur(LLatin, u"LAT1");
  const auto& t = Remplir(RemplirExportGroupe);
  EXPECT_EQ(t.Colonne("NOM"), (std::vector<std::string>{"Latin", "Grec"}));
  EXPECT_EQ(t.Colonne("NOMSTS"), (std::vector<std::string>{"LAT1", ""}));
  EXPECT_EQ(t.Colonne("ACCOMP"), (std::vector<std::string>{"F", "F"}));
  EXPECT_EQ(t.Valeur(0, "NIVEAU"), Ident(B->XiNiveau(), Niveau));
}

// A reference to no row, or to a row gone, writes 0.
TEST_F(StructureExport, ReferencePendanteEcritZero) {
  // Builds the rule from a field of the record and the accessor of the table it points to, then
  // applies it directly, without a filler or a table. The group need not be stored in the base:
  // the rule reads the number from the record it is given and looks it up through C.
  const auto LRegle = regles_export::Reference(&TypeGroupe::NumeroNiveau, &TBaseXiSco::XiNiveau);
  // Three cases: an existing level gives its Ident, 0 names no row, and 9999 is a number no level
  // of this small base has.
  for (auto [n, e] : {std::pair{Niveau, Ident(B->XiNiveau(), Niveau)}, {0u, "0"}, {9999u, "0"}}) {
    TypeGroupe g;
    g.NumeroNiveau = n;
    // The cast makes the number print whole, in the same form as Ident.
    EXPECT_EQ(std::to_string(int64_t(LRegle(g, C).ValeurNombre)), e) << n;
  }
}

TEST_F(StructureExport, UneLignePlaceParPlaceDuJour) {
  for (uint32_t s : {2u, 3u}) {
    // Two settings are tried so that the row count has to follow the grid and cannot be a
    // constant.
    B->ParametresGrille()->SetSequencesParJour(s);
    const auto& t = Remplir(RemplirExportLibelleHeure);
    // Read after the setting is changed, since the number of places depends on it. Places are
    // numbered from 0, so the last row carries LPlaces - 1.
    const uint32_t LPlaces = B->ParametresGrille()->GetPlacesParJour();
    ASSERT_EQ(t.Lignes.size(), LPlaces);
    EXPECT_EQ(t.Valeur(LPlaces - 1, "IPLACE"), std::to_string(LPlaces - 1));
    EXPECT_EQ(t.Colonnes[8].Nom, "IMPRFIN");
    EXPECT_EQ(t.Colonnes[8].Description, "Impression de l'horaire de fin");
    // A time of day writes the date part of its value; midnight nothing.
    for (const std::string& h : t.Colonne("HEUREDEB"))
      EXPECT_TRUE(h == "18991230" || h.empty()) << h;
    // A time alone is a fraction of a day counted from day 0, 30 December 1899: 8:00 is a third of
    // that day and its date part reads 18991230.
    for (const std::string& h : t.Colonne("HEUREFIN"))
      EXPECT_TRUE(h == "18991230" || h.empty()) << h;
  }
}

TEST_F(StructureExport, ConstantesUneLigne) {
  // IMPDATE must come from this date in the context, written year, month, day, and not from the
  // clock.
  C.DateExport = EncoderDate(2026, 12, 1);
  const auto& t = Remplir(RemplirExportConstante);
  ASSERT_EQ(t.Lignes.size(), 1u);
  EXPECT_EQ(t.Colonnes.size(), 27u);
  EXPECT_EQ(t.Valeur(0, "IMPDATE"), "20261201");
  EXPECT_EQ(t.Valeur(0, "GEREELEVE"), "T");
  EXPECT_EQ(t.Colonnes[3].Description, "Lundi jour ouvré de la grille");
  EXPECT_EQ(t.Valeur(0, "PLACEPARJ"), std::to_string(B->ParametresGrille()->GetPlacesParJour()));
}

// Every filler of this group writes its columns into an empty base, without a
// misuse of the table.
TEST_F(StructureExport, BaseSansArticle) {
  TBaseScoEssai LVide;
  // Replaces the fixture's populated base for this test. LVide lives as long as the test body,
  // which covers every filler call made through C.
  C.Base = &*LVide;
  for (TRemplisseurTableExportee r : {RemplirExportMatiere,
                                      RemplirExportCivilite,
                                      RemplirExportPays,
                                      RemplirExportDepartement,
                                      RemplirExportVille,
                                      RemplirExportProfession,
                                      RemplirExportSituation,
                                      RemplirExportRelationProfessionSituation,
                                      RemplirExportMotifSortie,
                                      RemplirExportProvenance,
                                      RemplirExportStatutEleve,
                                      RemplirExportLienParente,
                                      RemplirExportDiscipline,
                                      RemplirExportSite,
                                      RemplirExportPonderation,
                                      RemplirExportAlternance,
                                      RemplirExportModalite,
                                      RemplirExportNiveau,
                                      RemplirExportLibelleCours,
                                      RemplirExportGroupe,
                                      RemplirExportClasse,
                                      RemplirExportPartition,
                                      RemplirExportPartie,
                                      RemplirExportSalle,
                                      RemplirExportMEF,
                                      RemplirExportRelationClasseMEF,
                                      RemplirExportRelationGroupeComposante,
                                      RemplirExportGenreEtablissement,
                                      RemplirExportEtab,
                                      RemplirExportCalendrier}) {
    const auto& t = Remplir(r);
    // Columns must be declared even when there is no record to export, so that the table still has
    // its structure. The numeric ones are all whole numbers in this group.
    EXPECT_FALSE(t.Colonnes.empty());
    for (const auto& c : t.Colonnes) EXPECT_FALSE(c.Genre == 'N' && c.Decimales != 0) << c.Nom;
  }
}

// KIV_SALLE through the dBASE writer, read back by dbfread.
class DbfreadStructureExport : public essai::DossierEssai {};

// A text longer than its column is cut by the writer and the cut journalled
// by column and lengths, without the text.
TEST_F(DbfreadStructureExport, TexteCoupeJournaliseSansSaValeur) {
  TTraceSimple LTrace(KTraceTablesExportees, CheminU("tables.traces"), false, 1, false);
  // The trace has to be active before the filler runs, as the cut is journalled during the
  // filling.
  LTrace.Activer(1);
  TBaseScoEssai b;
  TReferencesRequisesEssai r;
  TypeSalle s;
  b->XiSalle()->ValeursParDefaut(s);
  s.Nom = u"Salle au nom beaucoup trop long pour sa colonne";
  r.Creer(b->XiSalle(), s);
  TContexteExportTables c;
  c.Base = &*b;
  // A recording table takes the place of the dBASE writer: it receives the text whole, as checked
  // below, while the journal still reports the cut. The notice therefore does not depend on the
  // file format.
  auto t = Nouveau<TExportTableEnregistree>();
  RemplirExportSalle(*t, c);
  LTrace.Desactiver();
  EXPECT_EQ(t->Valeur(0, "NOM"), "Salle au nom beaucoup trop long pour sa colonne");
  const std::string LJournal = Lire("tables.traces");
  // The name has 47 characters and the NOM column 30. Only these lengths may appear; the next
  // check looks for a word of the name to show that the text stayed out.
  EXPECT_NE(LJournal.find("champ NOM, 47 caractères pour 30"), std::string::npos) << LJournal;
  EXPECT_EQ(LJournal.find("beaucoup"), std::string::npos) << LJournal;
}

TEST_F(DbfreadStructureExport, SallesLuesParDbfread) {
  TBaseScoEssai b;
  TypeSite s;
  b->XiSite()->ValeursParDefaut(s);
  s.Nom = u"Nord";
  const uint32_t LSite = b->XiSite()->CreerArticle(s);
  TypeSalle r;
  b->XiSalle()->ValeursParDefaut(r);
  // The accents here and in Infos are what puts the code page to the test: they come back intact
  // only if the writer's bytes are those of cp850, the encoding given to dbfread.
  r.Nom = u"Salle Émile";
  r.Capacite = 30;
  r.NumeroSite = LSite;
  r.Infos = u"Étage";
  r.NombreDOccurences = 2;
  b->XiSalle()->CreerArticle(r);
  TContexteExportTables c;
  c.Base = &*b;
  auto t = Nouveau<TExportDBase>(u"KIV_SALLE.DBF");
  RemplirExportSalle(*t, c);
  IPtr<IFluxImportExport> f;
  // The stream holds the complete file only after Terminer; its bytes are then saved to disk
  // because dbfread opens a path.
  t->Terminer(f);
  auto* m = dynamic_cast<TMemoryStream*>(f->GetStream());
  ASSERT_NE(m, nullptr);
  Ecrire("salle.dbf", std::string(m->Octets().begin(), m->Octets().end()));
  // Prints one line per field, with name, type, length and decimals, then each record as a Python
  // list, so one comparison covers both the structure and the values.
  const std::string LScript =
      "import sys, dbfread\n"
      "t = dbfread.DBF(sys.argv[1], encoding='cp850')\n"
      "for f in t.fields: print(f.name, f.type, f.length, f.decimal_count)\n"
      "for r in t: print(repr(list(r.values())))\n";
  auto e = essai::LancerOutil({"/usr/bin/python3", "-c", LScript, Chemin("salle.dbf")}, Chemin());
  ASSERT_EQ(e.Code, 0) << "python3-dbfread";
  // The numbers come out as Python integers and the texts without their padding. GetIdent(1)
  // stands for the room, the first and only one created in this base; the SITE value must be the
  // site's Ident.
  EXPECT_EQ(e.Sortie,
            "IDENT N 10 0\nNOM C 30 0\nCAPACITE N 3 0\nSITE N 10 0\nNBOCCUR N 5 0\n"
            "INFOS C 40 0\n[" +
                std::to_string(b->XiSalle()->GetIdent(1)) + ", 'Salle Émile', 30, " +
                std::to_string(b->XiSite()->GetIdent(LSite)) + ", 2, 'Étage']\n");
  // The description that goes with the file lists the columns in the same order as the fields,
  // each line ending in a carriage return and a line feed.
  EXPECT_EQ(f->GetDescription(),
            u"SALLE; Nom; Genre; Description\r\n"
            u"; IDENT; Numérique; Identifiant de la salle\r\n"
            u"; NOM; Chaîne de Caractère; Nom de la salle\r\n"
            u"; CAPACITE; Numérique; Capacité de la salle\r\n"
            u"; SITE; Numérique; Identifiant du site de la salle\r\n"
            u"; NBOCCUR; Numérique; Nombre d'occurence maximum de la salle\r\n"
            u"; INFOS; Chaîne de Caractère; Information sur la salle\r\n");
}

}  // namespace
}  // namespace tessaron
