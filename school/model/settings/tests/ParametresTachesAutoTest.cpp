// The scheduled-task settings: what each change records and notifies and
// its replay on another copy, the defaults, the checks of the identifier
// export, refused replays, and rollback of the whole set.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "foundation/noyau/Exceptions.h"
#include "school/model/core/tests/MontageJeuParametres.h"
#include "school/model/settings/ParametresTachesAuto.h"

namespace tessaron {

namespace parametres_taches_auto_test {

using namespace montage_jeu_parametres;
using TMontageTaches = TMontageJeu<TParametresTachesAuto>;

// Drives the scheduled-task set through a fixture that captures its commands, notifications and
// transaction snapshots. A setter compares the record it gets with the one held, records just the
// fields that differ, and a replay of that command on a fresh copy must give the same set.
// Snapshots are the common measure: equal ones mean equal sets, after a replay, a rollback or a
// refusal. Tests that roll back open their transaction before the change, so that the earlier
// state is kept.
IPtr<TParametresTachesAuto> TachesNeuves() {
  auto t = Nouveau<TParametresTachesAuto>(true);
  t->InitialiserValeursParDefaut();
  return t;
}

}  // namespace parametres_taches_auto_test

using namespace parametres_taches_auto_test;

TEST(ParametresTachesAuto, ValeursParDefaut) {
  TMontageTaches m(Nouveau<TParametresTachesAuto>(true));
  auto& t = *m.Jeu;
  // The default reading directory is taken from the path of the base, so the path must be set
  // before the defaults are applied: "/srv/bases/college.tsb" gives "/srv/bases/".
  m.Persistance->Chemin = u"/srv/bases/college.tsb";
  auto k = t.GetParametresLectureAutoKiV();
  // Fields changed on purpose before the defaults are applied again: the pause must be reset,
  // while the forced assignment and the matching code must survive.
  k.ForcerAffectationRessources = true;
  k.MisEnPause = true;
  t.SetParametresLectureAutoKiV(k);
  auto i = t.GetInfoExportCasIdProduit();
  i.CodeRapprochement = u"R1";
  t.SetInfoExportCasIdProduit(i);
  t.InitialiserValeursParDefaut();

  // The product and client/server variants hold separate records, both with the same defaults.
  for (bool cs : {false, true}) {
    const auto& mv = t.GetParametresExportAutoMalVero(cs);
    EXPECT_FALSE(mv.Activer);
    // The four modification kinds are all selected, one bit each.
    EXPECT_EQ(mv.TypeModif, 0x0F);
    EXPECT_EQ(mv.HeureExport, 480u);
    EXPECT_TRUE(mv.HeureFixe);
    EXPECT_EQ(mv.PeriodeExport, 1.0);
    EXPECT_FALSE(mv.Export2012);
    const auto& se = t.GetParametresExportAutoSocleEnt(cs);
    EXPECT_EQ(se.TypeModif, 0x0F);
    EXPECT_EQ(se.HeureExport, 480u);
    EXPECT_TRUE(se.HeureFixe);
  }
  const auto& l = t.GetParametresLectureAutoKiV();
  EXPECT_EQ(l.FrequenceDActivation, TypeFrequenceDActivation::FA_Aucune);
  EXPECT_EQ(l.IntervalleDImport, 2u);
  EXPECT_EQ(l.RepertoireDeLecture, u"/srv/bases/");
  EXPECT_FALSE(l.MisEnPause);
  EXPECT_TRUE(l.ForcerAffectationRessources);                         // kept
  EXPECT_EQ(t.GetInfoExportCasIdProduit().CodeRapprochement, u"R1");  // kept
  for (int32_t n = 0; n < CNombreExportsAutoICal; ++n) {
    const auto& c = t.GetParametresExportAutoICal(static_cast<TypeExportAutoICal>(n));
    EXPECT_FALSE(c.Activer);
    EXPECT_TRUE(c.HeureFixe);
    EXPECT_EQ(c.HeureExport, 480u);
    EXPECT_EQ(c.PeriodeExport, 1.0);
  }
  // The types run from 0 to 4, so 5 is the first one refused.
  EXPECT_THROW(t.GetParametresExportAutoICal(static_cast<TypeExportAutoICal>(5)), ERangeError);
}

TEST(ParametresTachesAuto, ChangementsEnregistresEtRejoues) {
  // One change and all it must leave behind. Noms lists the recorded keys in order, and a null
  // Notification means that none is sent.
  struct TCas {
    const char* Nom;
    std::function<void(TParametresTachesAuto&)> Changer;
    int32_t Numero;  // -1: nothing recorded
    std::vector<UString> Noms;
    const char16_t* Notification;
  };
  const std::vector<TCas> LCas = {
      {"stored record",
       [](TParametresTachesAuto& t) {
         // Writing back what the set already holds must count as no change, for both kinds of
         // export.
         t.SetParametresExportAutoMalVero(true, t.GetParametresExportAutoMalVero(true));
         t.SetParametresExportAutoICal(
             TypeExportAutoICal::teiCal_Eleve,
             t.GetParametresExportAutoICal(TypeExportAutoICal::teiCal_Eleve));
       },
       -1,
       {},
       nullptr},
      {"client/server export hour",
       [](TParametresTachesAuto& t) {
         // The getter's result is copied, so the edit below does not touch the set and the setter
         // can still see the difference.
         auto r = t.GetParametresExportAutoMalVero(true);
         r.HeureExport = 600;
         t.SetParametresExportAutoMalVero(true, r);
       },
       TParametresTachesAuto::NoExportAutoMalVero,
       {u"CS", u"HE"},
       u"PEXPORTMv"},
      {"every product export field",
       [](TParametresTachesAuto& t) {
         // Each field differs from its default, so the command carries all eight field keys after
         // CS, the flag that says which variant they belong to.
         TypeExportAutoMalVero r{true, 0x05, true, true, 30, false, TypeDuree(7.0), true};
         t.SetParametresExportAutoMalVero(false, r);
       },
       TParametresTachesAuto::NoExportAutoMalVero,
       {u"CS", u"AC", u"MO", u"ON", u"TE", u"HE", u"HF", u"PE", u"EX"},
       u"PEXPORTMv"},
      {"equal duration",
       [](TParametresTachesAuto& t) {
         auto r = t.GetParametresExportAutoMalVero(false);
         // As doubles 1.0 and 1.0 + 1e-13 differ, but durations compare with a tolerance, so
         // nothing may be recorded for such a gap.
         r.PeriodeExport = TypeDuree(1.0 + 1e-13);
         t.SetParametresExportAutoMalVero(false, r);
       },
       -1,
       {},
       nullptr},
      {"workspace export",
       [](TParametresTachesAuto& t) {
         auto r = t.GetParametresExportAutoSocleEnt(false);
         r.Activer = true;
         r.PeriodeExport = TypeDuree(2.0);
         t.SetParametresExportAutoSocleEnt(false, r);
       },
       TParametresTachesAuto::NoExportAutoSocleEnt,
       {u"CS", u"AC", u"PE"},
       u"PSEEXPORT"},
      {"third generation date",
       [](TParametresTachesAuto& t) {
         auto r = t.GetParametresLectureAutoKiV();
         // The dates are numbered from 0 in their keys, so the third one is DAT2.
         r.DateGenerationKiV[2] = 46000.5;
         t.SetParametresLectureAutoKiV(r);
       },
       TParametresTachesAuto::NoLectureAutoKiV,
       {u"DAT2"},
       nullptr},
      {"import settings",
       [](TParametresTachesAuto& t) {
         auto r = t.GetParametresLectureAutoKiV();
         r.FrequenceDActivation = TypeFrequenceDActivation::FA_Permanente;
         r.RepertoireDeLecture = u"/srv/import/";
         // Bits 0 and 12, the first and the last of the thirteen messages, so both ends of the
         // accepted range are exercised.
         r.MessagesDAlerte = 0x1001;
         r.ImportAutomatiqueDe = TypeImportAutomatique::TI_QT;
         r.MisEnPause = true;
         t.SetParametresLectureAutoKiV(r);
       },
       TParametresTachesAuto::NoLectureAutoKiV,
       {u"FQA", u"REP", u"ALT", u"IMP", u"MEP"},
       nullptr},
      {"iCalendar export of rooms",
       [](TParametresTachesAuto& t) {
         // The iCalendar keys end with the ordinal of the type, 4 for the rooms, and no separate
         // key names the type.
         auto r = t.GetParametresExportAutoICal(TypeExportAutoICal::teiCal_Salle);
         r.Activer = true;
         r.HeureExport = 1200;
         r.PeriodeExport = TypeDuree(0.5);
         t.SetParametresExportAutoICal(TypeExportAutoICal::teiCal_Salle, r);
       },
       TParametresTachesAuto::NoExportAutoICal,
       {u"AC4", u"HE4", u"PE4"},
       u"PEXPICAL"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMontageTaches m(TachesNeuves());
    // Opened before the change, because the snapshot that a rollback needs is taken when the set
    // is first modified.
    auto t = m.Base->DebuterTransaction(0);
    c.Changer(*m.Jeu);
    // A recorded change leaves one snapshot in the transaction; a change that alters nothing
    // leaves none.
    EXPECT_EQ(NbInfos(t), c.Numero < 0 ? 0 : 1);
    if (c.Numero < 0) {
      EXPECT_TRUE(m.Persistance->Commandes.empty());
      EXPECT_TRUE(m.Evenements.empty());
      continue;
    }
    // Fatal on failure, since the next line reads the first command.
    ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
    const auto& LCommande = m.Persistance->Commandes[0];
    EXPECT_EQ(LCommande.Numero, c.Numero);
    EXPECT_EQ(Noms(LCommande.Parametres), c.Noms);
    if (c.Notification) {
      EXPECT_EQ(m.Evenements,
                (std::vector<UString>{UString(u"ApresModification/") + c.Notification}));
    } else {
      EXPECT_TRUE(m.Evenements.empty());
    }
    // Replayed on another copy: the same set, and the change recorded again.
    TMontageTaches r(TachesNeuves());
    // The copy starts from the same defaults, so the recorded fields alone must be enough to make
    // the two sets equal.
    r.Jeu->RestaurerParametre(LCommande.Numero, DictionnaireMontage(LCommande.Parametres));
    EXPECT_EQ(Instantane(*r.Jeu), Instantane(*m.Jeu));
    ASSERT_EQ(r.Persistance->Commandes.size(), 1u);
    EXPECT_EQ(Noms(r.Persistance->Commandes[0].Parametres), c.Noms);
    EXPECT_EQ(r.Evenements, m.Evenements);
    // Rolled back: the set as it was.
    t->Rollback();
    // The replayed copy belongs to another fixture, so this rollback concerns the first set alone.
    EXPECT_EQ(Instantane(*m.Jeu), Instantane(*TachesNeuves()));
  }
}

TEST(ParametresTachesAuto, ValeursDeLaNotification) {
  TMontageTaches m(TachesNeuves());
  auto r = m.Jeu->GetParametresExportAutoMalVero(true);
  r.HeureExport = 600;
  m.Jeu->SetParametresExportAutoMalVero(true, r);
  // The export notification carries the variant as a Boolean; the iCalendar one below carries the
  // type's ordinal as an Integer. Listeners can rely on that kind of value.
  EXPECT_EQ(m.DerniereValeur, TypeValeurParametre(true));
  auto c = m.Jeu->GetParametresExportAutoICal(TypeExportAutoICal::teiCal_Groupe);
  c.ExportOnSave = true;
  m.Jeu->SetParametresExportAutoICal(TypeExportAutoICal::teiCal_Groupe, c);
  EXPECT_EQ(m.DerniereValeur, TypeValeurParametre(int32_t{2}));
}

TEST(ParametresTachesAuto, ImportEnregistreMemeSansDiffusion) {
  TMontageTaches m(TachesNeuves());
  // With this flag set, a change of the import settings is still recorded but a change of the
  // export is not. Hence one command after two setters, and its number is that of the import.
  m.Persistance->NonDiffusee = true;
  auto k = m.Jeu->GetParametresLectureAutoKiV();
  k.IntervalleDImport = 5;
  m.Jeu->SetParametresLectureAutoKiV(k);
  auto mv = m.Jeu->GetParametresExportAutoMalVero(false);
  mv.Activer = true;
  m.Jeu->SetParametresExportAutoMalVero(false, mv);
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  EXPECT_EQ(m.Persistance->Commandes[0].Numero, TParametresTachesAuto::NoLectureAutoKiV);
  // Without a stored block, nothing.
  auto t = TachesNeuves();
  k.IntervalleDImport = 6;
  t->SetParametresLectureAutoKiV(k);
  // The value is still applied to the set when there is nowhere to record it.
  EXPECT_EQ(t->GetParametresLectureAutoKiV().IntervalleDImport, 6u);
}

// The replay of the identifier export differs from the replays above: it sets the fields but takes
// no snapshot, records no command again and sends no notification. The open transaction is there
// to prove the first point.
TEST(ParametresTachesAuto, RejeuDeLExportDIdentifiantsSansInstantane) {
  TMontageTaches m(TachesNeuves());
  auto t = m.Base->DebuterTransaction(0);
  TypeTableauParametres p{CreerParametreBooleen(true, u"IDPR"), CreerParametreCardinal(1, u"IDPD"),
                          CreerParametreString(u"https://sso.example/recu", u"IDPURL")};
  m.Jeu->RestaurerParametre(TParametresTachesAuto::NoInfoExportCasIdProduit,
                            DictionnaireMontage(p));
  const auto& i = m.Jeu->GetInfoExportCasIdProduit();
  EXPECT_TRUE(i.RechercheParIdProduit);
  // The destination travels as an unsigned number and comes back as the enumerator, 1 for
  // DEIP_Kosmos.
  EXPECT_EQ(i.Destinataire, TypeDestExportCasIdProduit::DEIP_Kosmos);
  EXPECT_EQ(i.UrlExport, u"https://sso.example/recu");
  EXPECT_EQ(NbInfos(t), 0);
  EXPECT_TRUE(m.Persistance->Commandes.empty());
  EXPECT_TRUE(m.Evenements.empty());
  t->Rollback();
}

// Verifier returns an empty text when the settings are acceptable, otherwise the message for the
// user. The number of the school is passed in because the record does not hold it.
TEST(ParametresTachesAuto, VerificationDeLExportDIdentifiants) {
  struct TCas {
    TypeInfoExportCasIdProduit Info;
    const char16_t* Code;
    const char16_t* Message;
  };
  using D = TypeDestExportCasIdProduit;
  // With the search by product identifier off, nothing else is checked, even an automatic export
  // without a URL. Each refused case breaks one condition alone, so the order of the checks is not
  // fixed here. The last case shows that an empty URL is accepted when the export is not
  // automatic.
  const TCas LCas[] = {
      {{false, D::DEIP_Aucun, u"", u"", true}, u"", u""},
      {{true, D::DEIP_Aucun, u"", u"", false},
       u"0751234A",
       u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées."},
      {{true, D::DEIP_Kosmos, u"", u"", false},
       u"",
       u"Le numéro de l'établissement ne doit pas être vide."},
      {{true, D::DEIP_Kosmos, u"", u"", true},
       u"0751234A",
       u"L'URL de destination ne doit pas être vide si l'export automatique est activé."},
      {{true, D::DEIP_Kosmos, u"", u"https://x", true}, u"0751234A", u""},
      {{true, D::DEIP_Kosmos, u"", u"", false}, u"0751234A", u""},
  };
  for (const auto& c : LCas) EXPECT_EQ(c.Info.Verifier(c.Code), c.Message) << VersUtf8(c.Message);
}

TEST(ParametresTachesAuto, RejeuxRefuses) {
  struct TCas {
    const char* Nom;
    int32_t Numero;
    TypeTableauParametres Parametres;
  };
  // NaN passes many range comparisons unnoticed, so it gets its own cases.
  const double LNaN = std::nan("");
  // Several cases put valid fields before the bad one, such as AC before MO = 0x10, one bit past
  // the four allowed (0x0F). They prove that a replay checks the whole command before it changes
  // the set; otherwise AC would stay applied.
  const std::vector<TCas> LCas = {
      {"no client/server flag", 0, {CreerParametreCardinal(60, u"HE")}},
      {"no client/server flag, workspace", 7, {CreerParametreBooleen(true, u"AC")}},
      {"hour as a text",
       0,
       {CreerParametreBooleen(false, u"CS"), CreerParametreString(u"8h", u"HE")}},
      {"modification set beyond its four values",
       0,
       {CreerParametreBooleen(true, u"CS"), CreerParametreBooleen(true, u"AC"),
        CreerParametreCardinal(0x10, u"MO")}},
      {"period not a number",
       7,
       {CreerParametreBooleen(true, u"CS"), CreerParametreReal(LNaN, u"PE")}},
      {"frequency after FA_Permanente",
       8,
       {CreerParametreBooleen(true, u"MEP"), CreerParametreCardinal(4, u"FQA")}},
      {"alert set beyond its thirteen messages", 8, {CreerParametreCardinal(0x2000, u"ALT")}},
      {"import kind after TI_QT", 8, {CreerParametreCardinal(2, u"IMP")}},
      {"destination after DEIP_Kosmos",
       9,
       {CreerParametreBooleen(true, u"IDPR"), CreerParametreCardinal(2, u"IDPD")}},
      {"iCalendar: last type refused after the first is read",
       10,
       {CreerParametreBooleen(true, u"AC0"), CreerParametreReal(LNaN, u"PE4")}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMontageTaches m(TachesNeuves());
    const auto LAvant = Instantane(*m.Jeu);
    EXPECT_THROW(m.Jeu->RestaurerParametre(c.Numero, DictionnaireMontage(c.Parametres)), Exception);
    // A refusal must be complete: same snapshot, no command, no notification.
    EXPECT_EQ(Instantane(*m.Jeu), LAvant);
    EXPECT_TRUE(m.Persistance->Commandes.empty());
    EXPECT_TRUE(m.Evenements.empty());
  }
  // The message of a missing flag.
  TMontageTaches m(TachesNeuves());
  // Written as a try block because the text of the exception is checked too; the line after the
  // call is reached if nothing was thrown.
  try {
    m.Jeu->RestaurerParametre(0, DictionnaireMontage({CreerParametreCardinal(60, u"HE")}));
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Nom de paramètres inconnu");
  }
  // Numbers the set does not have, retired ones among them, do nothing.
  for (int32_t n : {1, 6, 11, -1})
    m.Jeu->RestaurerParametre(n, DictionnaireMontage({CreerParametreBooleen(true, u"CS")}));
  EXPECT_TRUE(m.Persistance->Commandes.empty());
  // Setters refuse what a replay refuses.
  auto r = m.Jeu->GetParametresLectureAutoKiV();
  r.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(9);
  EXPECT_THROW(m.Jeu->SetParametresLectureAutoKiV(r), ERangeError);
  // An empty record is passed, so the type 5 is what gets refused.
  EXPECT_THROW(m.Jeu->SetParametresExportAutoICal(static_cast<TypeExportAutoICal>(5), {}),
               ERangeError);
  EXPECT_EQ(Instantane(*m.Jeu), Instantane(*TachesNeuves()));
}

TEST(ParametresTachesAuto, RollbackDeTousLesChamps) {
  TMontageTaches m(TachesNeuves());
  auto& t = *m.Jeu;
  // Taken before any change; it serves as the reference for the rollback and, at the end, for
  // another fresh set.
  const auto LInitial = Instantane(t);
  auto tr = m.Base->DebuterTransaction(0);
  // Values away from the defaults, so a field left out of the snapshot would show as a difference.
  TypeExportAutoMalVero mv{true, 0x03, true, true, 15, false, TypeDuree(3.0), true};
  t.SetParametresExportAutoMalVero(false, mv);
  TypeParametresLectureAutoKiV k;
  k.FrequenceDActivation = TypeFrequenceDActivation::FA_NHeure;
  k.HeureImport = 0.25;
  k.IntervalleDImport = 9;
  k.RepertoireDeLecture = u"/srv/x/";
  // The dates are all different, so a swapped or skipped position can be seen: index 8 must come
  // back as 45008.
  for (size_t d = 0; d < k.DateGenerationKiV.size(); ++d)
    k.DateGenerationKiV[d] = 45000.0 + static_cast<double>(d);
  // Alternate bits, so a shifted set would not read back equal.
  k.MessagesDAlerte = 0x0155;
  k.DateTimeProchainImportAutoKiV = 45999.5;
  k.ImportAutomatiqueDe = TypeImportAutomatique::TI_QT;
  k.IgnorerGAEV = k.ForcerAffectationRessources = k.MisEnPause = true;
  t.SetParametresLectureAutoKiV(k);
  // Two setters ran, but the transaction holds one snapshot: it covers the whole set and is taken
  // before the first change.
  EXPECT_EQ(NbInfos(tr), 1);
  EXPECT_NE(Instantane(t), LInitial);
  // The snapshot read back in another copy gives the same set.
  auto c = TachesNeuves();
  LireInstantane(*c, Instantane(t));
  EXPECT_EQ(Instantane(*c), Instantane(t));
  EXPECT_EQ(c->GetParametresLectureAutoKiV().RepertoireDeLecture, u"/srv/x/");
  EXPECT_EQ(c->GetParametresLectureAutoKiV().DateGenerationKiV[8], 45008.0);
  tr->Rollback();
  EXPECT_EQ(Instantane(t), LInitial);
  EXPECT_EQ(t.GetParametresLectureAutoKiV().IntervalleDImport, 2u);
  EXPECT_FALSE(t.GetParametresExportAutoMalVero(false).Activer);
  // A cut snapshot changes nothing.
  const auto LComplet = Instantane(*c);
  auto d = TachesNeuves();
  // One missing byte at the very end is the hardest case: all that precedes it has been read when
  // the error appears, and none of it may stay.
  EXPECT_THROW(LireInstantane(*d, std::vector<uint8_t>(LComplet.begin(), LComplet.end() - 1)),
               Exception);
  EXPECT_EQ(Instantane(*d), LInitial);
}

}  // namespace tessaron
