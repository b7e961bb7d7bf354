// From when, until when, or every year a change applies. Both dates 0: the
// whole year (annual); an annual value with AvecOubli is ignored.
#pragma once

#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

struct TypeDateEffet {
  TDateTime DebutDateEffet;  // 0: open start
  TDateTime FinDateEffet;    // 0: open end
  bool AvecOubli = false;
  bool AdapterAmbiguites = false;
  bool PermetAction = false;

  void InitApres(TDateTime ADate, bool AAvecOubli) { *this = {ADate, 0.0, AAvecOubli, true, true}; }
  void InitAvant(TDateTime ADate) { *this = {0.0, ADate, false, false, false}; }
  void InitEntre(TDateTime ADate1, TDateTime ADate2) {
    *this = {ADate1, ADate2, false, false, false};
  }
  void InitAnnuel(bool APermetAction) { *this = {0.0, 0.0, false, false, APermetAction}; }

  static TypeDateEffet MakeApres(TDateTime ADate, bool AAvecOubli) {
    TypeDateEffet r;
    r.InitApres(ADate, AAvecOubli);
    return r;
  }
  static TypeDateEffet MakeAvant(TDateTime ADate) {
    TypeDateEffet r;
    r.InitAvant(ADate);
    return r;
  }
  static TypeDateEffet MakeEntre(TDateTime ADate1, TDateTime ADate2) {
    TypeDateEffet r;
    r.InitEntre(ADate1, ADate2);
    return r;
  }
  static TypeDateEffet MakeAnnuel() { return {}; }
  static TypeDateEffet MakeAnnuelAction() { return {0.0, 0.0, false, false, true}; }
  static TypeDateEffet MakeIgnore() { return {0.0, 0.0, true, false, false}; }

  bool EstAnnuel() const { return DebutDateEffet.Valeur == 0 && FinDateEffet.Valeur == 0; }
  bool EstIgnore() const { return EstAnnuel() && AvecOubli; }
  // Same start and end, flags ignored.
  static bool MemesDates(const TypeDateEffet& X, const TypeDateEffet& Y) {
    return X.DebutDateEffet.Valeur == Y.DebutDateEffet.Valeur &&
           X.FinDateEffet.Valeur == Y.FinDateEffet.Valeur;
  }
  friend bool operator==(const TypeDateEffet& X, const TypeDateEffet& Y) {
    return MemesDates(X, Y) && X.AvecOubli == Y.AvecOubli &&
           X.AdapterAmbiguites == Y.AdapterAmbiguites && X.PermetAction == Y.PermetAction;
  }
};

// The date of effect covers the whole school year [APremiereDate,
// ADerniereDate]: it starts on or before the first day and has no end or
// ends on or after the last one. The annual value covers it.
inline bool EstDateEffetSurAnneeEntiere(const TypeDateEffet& ADateEffet, TDateTime APremiereDate,
                                        TDateTime ADerniereDate) {
  if (ADateEffet.DebutDateEffet.Valeur > APremiereDate.Valeur) return false;
  return ADateEffet.FinDateEffet.Valeur == 0 ||
         ADateEffet.FinDateEffet.Valeur >= ADerniereDate.Valeur;
}

}  // namespace tessaron
