// Plain text journals cut by period: one file a day ("yyyy-mm-dd" + the
// extension) or a month ("yyyy-mm"), in the folder of the path pattern, each
// line optionally stamped "dd/mm/yyyy hh:nn:ss:zzz : ". The server's
// "SaisieHttp" journal and the TCP connection tracer's "EvenementsTcp" are of
// this kind; the exception journal (JournalException.h) owns one. Writing
// never raises: a line that cannot be written is lost. Main thread only.
#pragma once

#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "journal/Journal.h"

namespace tessaron {

class TJournalHttpPeriodiqueSimple : public TCustomJournal {
 public:
  TS_CLASSE(TJournalHttpPeriodiqueSimple, TCustomJournal)
  // Inactive at creation.
  TJournalHttpPeriodiqueSimple(UString ANom, UString AModeleChemin, bool AQuotidien, bool AHorodate,
                               bool AAnnonce, int32_t ATailleMaxMo, bool AAdministrable = false);

  void EcrireLigne(const UString& ATexte) override;
  // An announced journal writes "Trace activée" when switched on.
  void SetActif(bool AActif) override;
  UString TypeContenu() override { return u"text/plain"; }
  UString NomFichierCourant() override;
  // The file of the period holding ADate.
  UString NomFichierPour(double ADate);
  bool Quotidien() const { return FQuotidien; }

 private:
  bool FQuotidien;
  bool FHorodate;
  bool FAnnonce;
};

// The same journal offered to the usage statistics: its file of the day before
// and the label its creator gave it.
class TJournalHttpPeriodiqueSimpleStats : public TJournalHttpPeriodiqueSimple,
                                          public virtual IFournisseurLogStatistiques {
 public:
  TS_CLASSE(TJournalHttpPeriodiqueSimpleStats, TJournalHttpPeriodiqueSimple)
  TS_INTERFACES(IAdministrationJournal, IFournisseurLogStatistiques)
  TJournalHttpPeriodiqueSimpleStats(UString ANom, UString AModeleChemin, bool AQuotidien,
                                    bool AHorodate, bool AAnnonce, int32_t ATailleMaxMo,
                                    UString ALibelle);
  // The file of now minus one day.
  UString GetCheminLogHier() override;
  UString GetSousRepertoire() override { return FLibelle; }

 private:
  UString FLibelle;
};

}  // namespace tessaron
