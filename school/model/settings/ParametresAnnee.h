// The school year of a base: first and last dates, the weeks of the year,
// week A / week B alternation (three week sets indexed by frequency), the
// ends of the grading periods and the text of the year; derived from them
// and from the grid's first day of the week, the first day of week 1, the
// last day of the last week and the last week's number. Stored block
// "ANNEE": 121 bytes then the string; the snapshot appends the derived
// values. The year recomputes when the grid's first day of the week changes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "school/model/settings/DateEffet.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/VacancesScolaires.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

// The three week sets of the year (every week, week A, week B), indexed by
// frequency or by its ordinal.
struct TypeDomainesFrequences : std::array<TypeDomaine, 3> {
  using std::array<TypeDomaine, 3>::operator[];
  TypeDomaine& operator[](TypeFrequencePlace AFrequence) {
    return (*this)[static_cast<size_t>(AFrequence)];
  }
  const TypeDomaine& operator[](TypeFrequencePlace AFrequence) const {
    return (*this)[static_cast<size_t>(AFrequence)];
  }
};

// The default school year: 1 September of today's year and 363 days after
// (AOk false) unless the holidays of zone A in AChemin give one (FRANCE
// only). A malformed holiday file raises.
void DatesAnneeScolaireParDefaut(
    TDateTime& APremiere, TDateTime& ADerniere, bool& AOk,
    const UString& AChemin = TRecuperateurDatesAnneeScolaireZone::CheminVacancesParDefaut());

struct IParametresAnnee : public virtual IInterface {
  TS_INTERFACE(IParametresAnnee, "{92085FE7-1175-407C-84C7-75572DD6A426}");
  virtual TypeDomaine GetDomaineFrequence(int32_t AFrequencePlace) const = 0;
  virtual int32_t GetCouleurFrequence(int32_t AFrequencePlace) const = 0;
  virtual bool GetFrequencesActives() const = 0;
  virtual TDateTime GetPremiereDate() const = 0;
  virtual TDateTime GetDerniereDate() const = 0;
  virtual uint32_t GetNombreSemaines() const = 0;
  virtual TDateTime GetDateFinPeriodeNotation(int32_t APeriode) const = 0;
  virtual TDateTime GetDateNotationDebut() const = 0;
  virtual TDateTime GetDateNotationFin() const = 0;
  virtual UString GetAnneeScolaire() const = 0;
  virtual TypeDomaine GetDomaineAnneeScolaire() const = 0;
  virtual TDateTime GetDateDebutPremiereSemaine() const = 0;
  virtual TDateTime GetDateFinDerniereSemaine() const = 0;
  virtual uint32_t GetNumeroDerniereSemaine() const = 0;
};

struct IParametresAnneeRW : public virtual IParametresAnnee {
  TS_INTERFACE(IParametresAnneeRW, "{88328AF0-DAF0-487D-9335-5FEDA0BD2924}");
  virtual void SetDomaineFrequence(int32_t AFrequencePlace,
                                   const TypeDomaine& ADomaineFrequence) = 0;
  virtual void SetCouleurFrequence(int32_t AFrequencePlace, int32_t ACouleurFrequence) = 0;
  virtual void SetFrequencesActives(bool AFrequencesActives) = 0;
  virtual void SetPremiereDate(TDateTime APremiereDate) = 0;
  virtual void SetDerniereDate(TDateTime ADerniereDate) = 0;
  virtual void SetNombreSemaines(uint32_t ANombreSemaines) = 0;
  virtual void SetDateFinPeriodeNotation(int32_t APeriode, TDateTime ADateFinPeriodeNotation) = 0;
  virtual void SetDateNotationDebut(TDateTime ADateNotationDebut) = 0;
  virtual void SetDateNotationFin(TDateTime ADateNotationFin) = 0;
  virtual void SetAnneeScolaire(const UString& AAnneeScolaire) = 0;
};

// The stored and derived fields of the year with their getters, setters,
// body and snapshot; TParametresAnnee adds the grid, the defaults, the
// derived values and the week arithmetic. Never instantiated alone.
class _TParametresAnnee : public TParametresDecrits, public virtual IParametresAnneeRW {
 public:
  TS_CLASSE(_TParametresAnnee, TParametresDecrits)
  TS_INTERFACES(IParametresAnnee, IParametresAnneeRW)
  using TParametresDecrits::TParametresDecrits;

  enum : int32_t {
    NoDomaineFrequence = 0,
    NoCouleurFrequence,
    NoFrequencesActives,
    NoPremiereDate,
    NoDerniereDate,
    NoNombreSemaines,
    NoDateFinPeriodeNotation,
    NoDateNotationDebut,
    NoDateNotationFin,
    NoAnneeScolaire
  };

  static const TypeDescriptionJeu& DescriptionAnnee();
  const TypeDescriptionJeu& Description() const override { return DescriptionAnnee(); }

  TypeDomaine GetDomaineFrequence(int32_t AFrequencePlace) const override;
  TypeDomaine GetDomaineFrequence(TypeFrequencePlace A) const {
    return GetDomaineFrequence(static_cast<int32_t>(A));
  }
  int32_t GetCouleurFrequence(int32_t AFrequencePlace) const override;
  int32_t GetCouleurFrequence(TypeFrequencePlace A) const {
    return GetCouleurFrequence(static_cast<int32_t>(A));
  }
  bool GetFrequencesActives() const override { return FFrequencesActives; }
  TDateTime GetPremiereDate() const override { return FPremiereDate; }
  TDateTime GetDerniereDate() const override { return FDerniereDate; }
  uint32_t GetNombreSemaines() const override { return FNombreSemaines; }
  TDateTime GetDateFinPeriodeNotation(int32_t APeriode) const override;
  TDateTime GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle A) const {
    return GetDateFinPeriodeNotation(static_cast<int32_t>(A));
  }
  TDateTime GetDateNotationDebut() const override { return FDateNotationDebut; }
  TDateTime GetDateNotationFin() const override { return FDateNotationFin; }
  UString GetAnneeScolaire() const override { return FAnneeScolaire; }
  TypeDomaine GetDomaineAnneeScolaire() const override { return FDomaineAnneeScolaire; }
  TDateTime GetDateDebutPremiereSemaine() const override { return FDateDebutPremiereSemaine; }
  TDateTime GetDateFinDerniereSemaine() const override { return FDateFinDerniereSemaine; }
  uint32_t GetNumeroDerniereSemaine() const override { return FNumeroDerniereSemaine; }

  void SetDomaineFrequence(int32_t AFrequencePlace, const TypeDomaine& A) override {
    ModifierParametre(NoDomaineFrequence, {AFrequencePlace}, static_cast<int64_t>(A.ValeurBrute()));
  }
  void SetCouleurFrequence(int32_t AFrequencePlace, int32_t A) override {
    ModifierParametre(NoCouleurFrequence, {AFrequencePlace}, A);
  }
  void SetFrequencesActives(bool A) override { ModifierParametre(NoFrequencesActives, {}, A); }
  void SetPremiereDate(TDateTime A) override { ModifierParametre(NoPremiereDate, {}, A.Valeur); }
  void SetDerniereDate(TDateTime A) override { ModifierParametre(NoDerniereDate, {}, A.Valeur); }
  void SetNombreSemaines(uint32_t A) override { ModifierParametre(NoNombreSemaines, {}, A); }
  void SetDateFinPeriodeNotation(int32_t APeriode, TDateTime A) override {
    ModifierParametre(NoDateFinPeriodeNotation, {APeriode}, A.Valeur);
  }
  void SetDateNotationDebut(TDateTime A) override {
    ModifierParametre(NoDateNotationDebut, {}, A.Valeur);
  }
  void SetDateNotationFin(TDateTime A) override {
    ModifierParametre(NoDateNotationFin, {}, A.Valeur);
  }
  void SetAnneeScolaire(const UString& A) override { ModifierParametre(NoAnneeScolaire, {}, A); }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;
  void SerialiserDerivees(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void DeserialiserDerivees(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  // Every field of AAutre, stored and derived.
  _TParametresAnnee(const _TParametresAnnee& AAutre, bool ALibererSurDerniereReference);

  TypeDomainesFrequences FDomaineFrequence{};
  std::array<int32_t, 3> FCouleurFrequence{};
  bool FFrequencesActives = false;
  TDateTime FPremiereDate;
  TDateTime FDerniereDate;
  uint32_t FNombreSemaines = 0;
  std::array<TDateTime, 6> FDateFinPeriodeNotation{};
  TDateTime FDateNotationDebut;
  TDateTime FDateNotationFin;
  UString FAnneeScolaire;

  TypeDomaine FDomaineAnneeScolaire;
  TDateTime FDateDebutPremiereSemaine;
  TDateTime FDateFinDerniereSemaine;
  uint32_t FNumeroDerniereSemaine = 0;
};

class TParametresAnnee : public _TParametresAnnee {
 public:
  TS_CLASSE(TParametresAnnee, _TParametresAnnee)

  static constexpr int32_t CCouleurSemaineA = 3718890;
  static constexpr int32_t CCouleurSemaineB = 16763289;

  // Keeps AGrille (which outlives the year) and follows its first day of
  // the week while the year lives.
  explicit TParametresAnnee(TParametresGrille* AGrille, bool ALibererSurDerniereReference = false);
  // Every field of AAutre, stored and derived, over AGrille; not subscribed.
  TParametresAnnee(TParametresGrille* AGrille, const TParametresAnnee& AAutre,
                   bool ALibererSurDerniereReference = false);
  ~TParametresAnnee() override;

  void InitialiserValeursParDefaut() override;
  void CalculerValeursDerivees() override;
  void InitialiserDatesPeriodesNotation();

  // The week of ADate; AOk: ADate lies within the year.
  int32_t NumeroSemaineDeDate(TDateTime ADate, bool& AOk) const;
  TDateTime DateDebutSemaine(int32_t ANumero) const;
  TDateTime DateFinSemaine(int32_t ANumero) const;
  bool EstDateDansAnnee(TDateTime ADate) const {
    return FPremiereDate.Valeur <= ADate.Valeur && ADate.Valeur <= FDerniereDate.Valeur;
  }
  void GetBornesDatesDomaine(const TypeDomaine& ADomaine, TDateTime& APremiere,
                             TDateTime& ADerniere) const;
  void DateEffetDeDomaine(const TypeDomaine& ADomaine, TypeDateEffet& ADateEffet) const;
  // The bounds of each run of consecutive weeks, sorted and merged; empty
  // for an empty set.
  TIntervalDatetimeDynArray ListeIntervallesDeDomaine(const TypeDomaine& ADomaine) const;
  // Every week between those of the two dates (in either order); empty when
  // either lies outside weeks 1..52.
  TypeDomaine DomaineDepuisDates(TDateTime APremiere, TDateTime ADerniere) const;
  TypeDomaine DomaineDepuisIntervalle(const TypeIntervalDateTime& AIntervalle) const {
    return DomaineDepuisDates(AIntervalle.DateDebut, AIntervalle.DateFin);
  }
  // The union of the weeks of the intervals.
  TypeDomaine DomaineDepuisIntervalles(const TIntervalDatetimeDynArray& AIntervalles) const;
  void GetDomainesFrequences(TypeDomainesFrequences& ADomaines) const {
    ADomaines = FDomaineFrequence;
  }
  TypeFrequencePlace GenreSemaine(int32_t ASemaine) const;

  // False for a zero date; before the first date, or on it unless AInclus.
  bool EstAvantPremiereDate(bool AInclus, TDateTime ADate) const;
  TDateTime DateDernierJourOuvreSemaine(int32_t ANumero) const;
  // "2025" or "2025-2026", after APrefixe and a space when one is given.
  UString LibelleAnneeScolaire(const UString& APrefixe = {}) const;
  // A zero date becomes today; then within the year.
  TDateTime BornerDateDansAnnee(TDateTime ADate) const;
  int32_t NumeroSemaineAujourdhui() const;

  // Week A / week B: H = weeks 1..52 but AExclues, alternately A and B.
  static void AlternerSemaines(const TypeDomaine& AExclues, TypeDomainesFrequences& ADomaines);
  static TypeFrequencePlace FrequenceOpposee(TypeFrequencePlace AFrequence) {
    return AFrequence == TypeFrequencePlace::QZ1 ? TypeFrequencePlace::QZ2
                                                 : TypeFrequencePlace::QZ1;
  }
  // Week ASemaine (unless excluded) to AFrequence, out of the opposite one,
  // into H; with ARealterner the weeks after it alternate again up to 52.
  static void AffecterSemaine(TypeDomainesFrequences& ADomaines, int32_t ASemaine,
                              TypeFrequencePlace AFrequence, const TypeDomaine& AExclues,
                              bool ARealterner);
  static void RealternerApres(TypeDomainesFrequences& ADomaines, int32_t ASemaine,
                              int32_t ADerniereSemaine, const TypeDomaine& AExclues);
  // The new weeks continue the alternation of the weeks of H before them.
  static void CompleterAlternance(TypeDomainesFrequences& ADomaines, const TypeDomaine& ANouvelles);

  TParametresGrille* Grille() const { return FGrille; }

 private:
  class TAbonnementGrille;

  TParametresGrille* FGrille;
  std::unique_ptr<TAbonnementGrille> FAbonnement;
};

}  // namespace tessaron
