// The text operations of the calendar writer: joining, midnight, file
// names, and local time to UTC across both clock changes of Europe/Paris
// (the gap refused with its message, an unreadable zone leaving the text).
#include <gtest/gtest.h>

#include <optional>

#include "essais/DossierEssai.h"
#include "school/exchange/ExportIcal.h"

namespace tessaron {

namespace export_ical_test {

// The base layer alone, over no school base.
class TExportIcalNu : public TExportIcal {
 public:
  TExportIcalNu() : TExportIcal(TypeDomaine(), true, false, u"") {}
  // Writes no calendar and reports failure; it exists so that the class can be instantiated, and
  // these tests call only the text and time operations.
  bool GenererICAL(const TListeExportIcal&, const TypeOptionsFiltreCours&) override {
    return false;
  }
};

// Sets Europe/Paris both as the process's zone and as the exporter's source, so the results don't
// depend on the machine that runs the tests.
class ExportIcalParis : public ::testing::Test {
 protected:
  void SetUp() override {
    // The C library keeps the zone it has read, so tzset must follow the change of TZ.
    FZone.emplace("TZ", "Europe/Paris");
    ::tzset();
    // The source fills in the zone and returns true when it could be read.
    FExport.SetSourceFuseauHoraire([](TypeFuseauHoraire& f) {
      f.Nom = u"Europe/Paris";
      return true;
    });
  }
  void TearDown() override {
    // The variable must be restored first, so that the tzset after it reads the old zone again.
    FZone.reset();
    ::tzset();
  }
  // Optional so that the change starts in SetUp and ends in TearDown, ahead of the last tzset,
  // instead of lasting as long as the fixture.
  std::optional<essai::TVariableEnvironnement> FZone;
  TExportIcalNu FExport;
};

}  // namespace export_ical_test

using namespace export_ical_test;

TEST(ExportIcal, ConcatenerEtMinuit) {
  // A blank part is dropped together with the separator. Parts that aren't blank keep their own
  // spaces: " a " and " b " around " - " leave two spaces on each side of the hyphen.
  struct {
    const char16_t *Courant, *Ajout, *Attendu;
  } LCas[] = {{u"Maths", u"Salle 1", u"Maths - Salle 1"},
              {u"  ", u"Salle 1", u"Salle 1"},
              {u"Maths", u"   ", u"Maths"},
              {u"", u"", u""},
              {u" a ", u" b ", u" a  -  b "}};
  for (const auto& k : LCas)
    EXPECT_EQ(TExportIcal::Concatener(k.Courant, k.Ajout, u" - "), k.Attendu)
        << VersUtf8(k.Courant);
  // Midnight is one or two zeros, the letter h and two zeros, exactly; even a trailing space makes
  // it another text.
  for (const char16_t* m : {u"00h00", u"0h00"}) EXPECT_TRUE(TExportIcal::EstMinuit(m));
  for (const char16_t* m : {u"000h00", u"00:00", u"12h00", u"", u"00h00 "})
    EXPECT_FALSE(TExportIcal::EstMinuit(m));
  EXPECT_EQ(TExportIcal::ParametreLangue(), u";LANGUAGE=fr");
}

TEST(ExportIcal, NomsDeFichiers) {
  // Dates are counted in whole days, and this number must come out as 02-09-2024 in the name.
  const double LRentree = 45537;  // 2 September 2024
  EXPECT_EQ(NomFichierIcal(u"Emploi du Temps <5A> <Langues> Latin", true, LRentree),
            u"Emploi du Temps 5A Langues Latin_02-09-2024.ics");
  // Forbidden characters are removed, not replaced. With the flag false the date is ignored, so 0
  // is harmless here.
  EXPECT_EQ(NomFichierIcal(u"a?*,\"~/\\<>:|b", false, 0), u"ab.ics");
  // The zero character is added separately because it would end a plain literal. The slash and
  // control characters go, the dots stay.
  EXPECT_EQ(NomFichierIcal(UString(u"../x") + char16_t(0) + u"\n\x1f" + u"y", false, 0),
            u"..xy.ics");
}

TEST_F(ExportIcalParis, HeuresLocalesEnUtcAutourDesChangements) {
  // Each pair subtracts the offset in force at that local time. On 27 October 2024, 01:30 is still
  // at +2, which gives 23:30 UTC on the day before.
  struct {
    const char16_t *Local, *Utc;
  } LCas[] = {
      {u"20240902T083000", u"20240902T063000Z"},  // summer: +2
      {u"20241216T083000", u"20241216T073000Z"},  // winter: +1
      {u"20250330T015900", u"20250330T005900Z"},  // just before the spring gap
      {u"20250330T030000", u"20250330T010000Z"},  // just after it
      {u"20241027T013000", u"20241026T233000Z"},  // before the repeated hour
      {u"20241027T033000", u"20241027T023000Z"},  // after it
      {u"20241231T233000", u"20241231T223000Z"},  // across the year
      {u"20240902T0830", u"20240902T063000Z"},    // seconds not read
  };
  for (const auto& k : LCas) EXPECT_EQ(FExport.EnDateHeureUtc(k.Local), k.Utc) << VersUtf8(k.Local);
  // The repeated hour takes one of its two offsets.
  const UString LRepetee = FExport.EnDateHeureUtc(u"20241027T023000");
  EXPECT_TRUE(LRepetee == u"20241027T003000Z" || LRepetee == u"20241027T013000Z")
      << VersUtf8(LRepetee);
}

TEST_F(ExportIcalParis, HeureInexistanteRefusee) {
  try {
    // Clocks go from 02:00 straight to 03:00 on 30 March 2025, so 02:30 never exists and must
    // throw, not be moved to a nearby time.
    FExport.EnDateHeureUtc(u"20250330T023000");
    FAIL() << "no exception";
  } catch (const EExceptionFuseauHoraire& e) {
    EXPECT_EQ(e.Message(),
              u"L'heure 30/03/2025 02:30:00 n'est pas valide ou est ambigüe dans le fuseau horaire "
              u"\"Europe/Paris\".");
  }
  TDateTime LUtc;
  // The Try form reports the same gap by returning false. Day 45746 is 30 March 2025, and 2.5 / 24
  // is 02:30.
  EXPECT_FALSE(
      TMethodesFuseauHoraire::TryTempsEnTempsUtc({u"Europe/Paris"}, 45746 + 2.5 / 24, LUtc));
  EXPECT_TRUE(
      TMethodesFuseauHoraire::TryTempsEnTempsUtc({u"Europe/Paris"}, 45746 + 3.5 / 24, LUtc));
  // 03:30 at +2 is 01:30 UTC. The times are fractions of a day, so they are compared within 1e-9
  // day, about a tenth of a millisecond.
  EXPECT_NEAR(LUtc.Valeur, 45746 + 1.5 / 24, 1e-9);
  TDateTime LLocal;
  // Converting back must return the 03:30 it started from.
  EXPECT_TRUE(TMethodesFuseauHoraire::TryTempsUtcEnTemps({u"Europe/Paris"}, LUtc, LLocal));
  EXPECT_NEAR(LLocal.Valeur, 45746 + 3.5 / 24, 1e-9);
}

TEST_F(ExportIcalParis, ZoneIlliseOuTexteMalForme) {
  FExport.SetSourceFuseauHoraire([](TypeFuseauHoraire&) { return false; });
  // This is the hour that throws when the zone is known. With no zone there is nothing to convert,
  // so the text comes back unchanged.
  EXPECT_EQ(FExport.EnDateHeureUtc(u"20250330T023000"), u"20250330T023000");
  FExport.SetSourceFuseauHoraire(nullptr);  // the machine's: TZ
  // Empty, too short, no T, a letter among the digits, month 13: each comes back as it was, with
  // no exception.
  for (const char16_t* t :
       {u"", u"2024", u"20240902 083000", u"2024090xT083000", u"20241302T083000"})
    EXPECT_EQ(FExport.EnDateHeureUtc(t), t) << VersUtf8(t);
  TypeFuseauHoraire f;
  EXPECT_TRUE(LireFuseauHoraireMachine(f));
  EXPECT_EQ(f.Nom, u"Europe/Paris");
}

}  // namespace tessaron
