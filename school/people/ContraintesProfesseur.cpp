// The teacher's timetable constraints: one record per teacher, changed one
// limit at a time through the teacher service, each value corrected so the
// half-day limits stay within the daily one and the shortened days within
// the grid; the half-board days; a fresh record; the reset of many
// teachers through the array setters. The teacher record is written only
// when it takes a new constraints record. Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/people/HooksProfesseur.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {
namespace service_professeur {

namespace {

using TCorrection = uint32_t (*)(const TParametresGrille& AGrille,
                                 const TypeContraintesProfesseur& AContraintes, uint32_t AValeur);

// The correction of the limits that have no bound of their own here: the value is stored as given.
uint32_t TelleQuelle(const TParametresGrille&, const TypeContraintesProfesseur&, uint32_t v) {
  return v;
}
// A half-day holds no more than the day.
uint32_t DansLaJournee(const TParametresGrille&, const TypeContraintesProfesseur& c, uint32_t v) {
  // A daily limit of 0 bounds nothing. With a day of 6, a half-day of 8 becomes 6 and one of 4
  // stays; with a day of 0, 8 stays 8. The daily limit is the one already in the record, whatever
  // the caller means to set next.
  return c.MaxHeuresParJour != 0 && c.MaxHeuresParJour < v ? c.MaxHeuresParJour : v;
}
// With a week of 5 days, 7 shortened days become 5 and 3 stay 3.
uint32_t DansLaSemaine(const TParametresGrille& g, const TypeContraintesProfesseur&, uint32_t v) {
  return std::min(v, g.GetJoursParSemaine());
}
// A day shortened by all its places is no day: one place at least stays.
uint32_t DansLeJour(const TParametresGrille& g, const TypeContraintesProfesseur&, uint32_t v) {
  // With 10 places a day, 9 is kept, while 10 and 12 are both replaced by
  // GetPlacesParJourMoins1().
  return v >= g.GetPlacesParJour() ? g.GetPlacesParJourMoins1() : v;
}

// One numeric limit: the two service methods that set it, the call parameter that carries its
// value, and the field it goes to. Both methods share the same hook, so they must use the same
// parameter name.
struct TSetterContrainte {
  const char16_t* Methode;
  const char16_t* Tableau;
  const char16_t* Parametre;
  // A pointer to member, so that one function can write whichever field the row names; only
  // uint32_t fields fit.
  uint32_t TypeContraintesProfesseur::*Champ;
  // Receives the record before the new value is put in it; a row that gives none keeps the value
  // unchanged.
  TCorrection Corriger = &TelleQuelle;
};

// HookContrainte and MethodesContraintes both read this table, so a new row is enough to have a
// limit both listed and served. The hooks keep references to the rows, which must therefore live
// as long as the process.
const TSetterContrainte KSetters[] = {
    {u"ModifierMaxHeuresParJour", u"ModifierMaxHeuresParJourTableau", u"AMaxHeuresParJour",
     &TypeContraintesProfesseur::MaxHeuresParJour},
    {u"ModifierMaxHeuresMatin", u"ModifierMaxHeuresMatinTableau", u"AMaxHeuresMatin",
     &TypeContraintesProfesseur::MaxHeuresMatin, &DansLaJournee},
    {u"ModifierMaxHeuresApresMidi", u"ModifierMaxHeuresApresMidiTableau", u"AMaxHeuresApresMidi",
     &TypeContraintesProfesseur::MaxHeuresApresMidi, &DansLaJournee},
    {u"ModifierMaxMatinsTravailles", u"ModifierMaxMatinsTravaillesTableau", u"AMaxMatinsTravailles",
     &TypeContraintesProfesseur::MaxMatinsTravailles},
    {u"ModifierMaxApresMidisTravailles", u"ModifierMaxApresMidisTravaillesTableau",
     u"AMaxApresMidisTravailles", &TypeContraintesProfesseur::MaxApresMidisTravailles},
    {u"ModifierJoursLibresGarantis", u"ModifierJoursLibresGarantisTableau", u"AJoursLibresGarantis",
     &TypeContraintesProfesseur::JoursLibresGarantis},
    {u"ModifierDemiJoursLibresGarantis", u"ModifierDemiJoursLibresGarantisTableau",
     u"ADemiJoursLibresGarantis", &TypeContraintesProfesseur::DemiJoursLibresGarantis},
    {u"ModifierJoursEcourtesMatin", u"ModifierJoursEcourtesMatinTableau", u"AJoursEcourtesMatin",
     &TypeContraintesProfesseur::JoursEcourtesAuPlusTotGarantis, &DansLaSemaine},
    {u"ModifierHeuresEcourteesMatin", u"ModifierHeuresEcourteesMatinTableau",
     u"AHeuresEcourteesMatin", &TypeContraintesProfesseur::NombreHeuresEcourteesAuPlusTot,
     &DansLeJour},
    {u"ModifierJoursEcourtesApresMidi", u"ModifierJoursEcourtesApresMidiTableau",
     u"AJoursEcourtesApresMidi", &TypeContraintesProfesseur::JoursEcourtesAuPlusTardGarantis,
     &DansLaSemaine},
    {u"ModifierHeuresEcourteesApresMidi", u"ModifierHeuresEcourteesApresMidiTableau",
     u"AHeuresEcourteesApresMidi", &TypeContraintesProfesseur::NombreHeuresEcourteesAuPlusTard,
     &DansLeJour},
};

// The teacher's constraints record; "Modification impossible" when his
// number designates none.
uint32_t ContraintesDe(TBaseXiSco* B, uint32_t AProfesseur) {
  const uint32_t n = B->XiProfesseur()->Article(AProfesseur).NumeroContraintes;
  // 0 is tested apart from a number whose record is gone; both end in the same refusal, before
  // anything is read or written.
  if (n == 0 || !B->XiContraintesProfesseur()->ArticleExiste(n)) LeverModificationImpossible();
  return n;
}

// Reads, changes and writes the teacher's constraints record, checked
// modifiable first when AControler.
void ChangerContraintes(TAppelDeclare& a, bool AControler,
                        const std::function<void(TypeContraintesProfesseur&)>& AChanger) {
  TXiContraintesProfesseur* t = a.Base->XiContraintesProfesseur();
  const uint32_t n = ContraintesDe(a.Base, a.Numero);
  // The check bears on the constraints record, not on the teacher's.
  if (AControler) TServiceBase::ControlerArticleModifiable(t, n);
  // AChanger works on a copy: if it raises, for instance while reading a parameter, the stored
  // record is untouched.
  TypeContraintesProfesseur c = t->Article(n);
  AChanger(c);
  t->Modifier(n, c);
}

// Kept out of KSetters because its field is a bool, which the rows' pointer to member cannot
// designate.
void ModifierBooleen(TAppelDeclare& a) {
  ChangerContraintes(a, true, [&](TypeContraintesProfesseur& c) {
    c.TravailEnDemiJournee = Parametre<bool>(a, u"ATravailEnDemiJournee");
  });
}

void ModifierSelon(TAppelDeclare& a, const TSetterContrainte& s) {
  ChangerContraintes(a, true, [&](TypeContraintesProfesseur& c) {
    // The correction sees the record as stored, with the old value of the field still in place.
    c.*s.Champ = s.Corriger(*a.Base->ParametresGrille(), c, Parametre<uint32_t>(a, s.Parametre));
    // A lower day lowers the half-days above it.
    if (s.Champ != &TypeContraintesProfesseur::MaxHeuresParJour || c.MaxHeuresParJour == 0) return;
    // A day lowered to 4 turns a morning of 6 into 4 and leaves an afternoon of 3. The test above
    // stops at a day of 0, which would otherwise bring both half-days to 0. Raising the day again
    // does not give the half-days their former values back.
    c.MaxHeuresMatin = std::min(c.MaxHeuresMatin, c.MaxHeuresParJour);
    c.MaxHeuresApresMidi = std::min(c.MaxHeuresApresMidi, c.MaxHeuresParJour);
  });
}

// Only the empty teacher is refused; his constraints record is not
// checked.
void RefuserProfesseurVide(TBaseXiSco* B, uint32_t AProfesseur) {
  if (AProfesseur == B->XiProfesseur()->NumeroProfesseurVide())
    TServiceBase::LeverArticleParDefaut(B->XiProfesseur());
}

}  // namespace

// Gives the hook that serves a method name, compared by its text and not by its pointer.
THookDeclare HookContrainte(const char16_t* AMethode) {
  const UStringView m(AMethode);
  if (m == u"ModifierTravailEnDemiJournee" || m == u"ModifierTravailEnDemiJourneeTableau")
    return &ModifierBooleen;
  // Capturing the row by reference outlives the loop because s refers to an element of the static
  // table, not to a local copy.
  for (const TSetterContrainte& s : KSetters)
    if (m == s.Methode || m == s.Tableau) return [&s](TAppelDeclare& a) { ModifierSelon(a, s); };
  // An empty hook tells the caller that the name is not one of the constraints' setters.
  return {};
}

std::span<const char16_t* const> MethodesContraintes() {
  // Built at the first call and kept for the process: the span returned points into this vector,
  // which must never be changed afterwards.
  static const std::vector<const char16_t*> r = [] {
    std::vector<const char16_t*> v = {u"ModifierTravailEnDemiJournee",
                                      u"ModifierTravailEnDemiJourneeTableau"};
    for (const TSetterContrainte& s : KSetters) {
      v.push_back(s.Methode);
      v.push_back(s.Tableau);
    }
    return v;
  }();
  return r;
}

void ModifierJoursConcernesDemiPension(TAppelDeclare& a) {
  RefuserProfesseurVide(a.Base, a.Numero);
  // With False, the record is not checked modifiable; the empty teacher and a missing constraints
  // record are the refusals made here.
  ChangerContraintes(a, false, [&](TypeContraintesProfesseur& c) {
    c.JoursConcernesDemiPension = Parametre<TypeJoursSemaine>(a, u"AJoursConcernesDemiPension");
  });
}

void AjouterOuRetirerJoursDansJoursConcernesDemiPension(TAppelDeclare& a) {
  RefuserProfesseurVide(a.Base, a.Numero);
  const TypeJoursSemaine j = Parametre<TypeJoursSemaine>(a, u"AJours");
  const bool LAjout = Parametre<bool>(a, u"AAjout");
  ChangerContraintes(a, false, [&](TypeContraintesProfesseur& c) {
    // Days are combined as bits: 00101 with 00010 added gives 00111, and with 00100 removed gives
    // 00001. Adding a day already there or removing an absent one changes nothing.
    c.JoursConcernesDemiPension =
        LAjout ? TypeJoursSemaine(c.JoursConcernesDemiPension | j)
               : TypeJoursSemaine(c.JoursConcernesDemiPension & TypeJoursSemaine(~j));
  });
}

// Returns the number of a record that no teacher holds yet; the caller has to file it.
uint32_t CreerContraintesParDefaut(TBaseXiSco* B) {
  TypeContraintesProfesseur c;
  B->XiContraintesProfesseur()->ValeursParDefaut(c);
  return B->XiContraintesProfesseur()->CreerArticle(c);
}

// The former record stays in its table.
void AffecterContraintesInitiales(TAppelDeclare& a) {
  TypeProfesseur p = a.Base->XiProfesseur()->Article(a.Numero);
  // The record is made before the teacher is written, so the teacher never designates a number
  // that does not exist yet.
  p.NumeroContraintes = CreerContraintesParDefaut(a.Base);
  a.Base->XiProfesseur()->Modifier(a.Numero, p);
}

IPtr<IResultat> ReInitialiserContraintesTableau(TBaseXiSco* B,
                                                std::span<const uint32_t> ATableauProfesseurs,
                                                TypeOptionOperationTableau AOption) {
  // The teachers still to be handled. The set merges duplicates, so a teacher given twice is reset
  // once, and it shrinks as steps fail.
  std::set<uint32_t> S(ATableauProfesseurs.begin(), ATableauProfesseurs.end());
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> LCumul = CreerResultatModificationTableauPartielle(0);
  auto LCumulTableau = Supports<IEditionResultatOperationTableau>(LCumul);
  LCumulTableau->SetTable(B->XiProfesseur());
  TypeContraintesProfesseur D;
  B->XiContraintesProfesseur()->ValeursParDefaut(D);
  IPtr<IServiceProfesseur> s = ServiceRequis<IServiceProfesseur>(B);
  // Each step goes on past its failures and reports them, whatever AOption says; AOption is
  // applied only to the whole result, at the end.
  const TypeOptionOperationTableau O = OOT_ContinuerSiErreurRetourSucces;
  // One step per limit, run in this order through the service. The lambdas hold D, s and O by
  // reference and so are usable only within this function.
  const std::function<IPtr<IResultat>(std::span<const uint32_t>)> KEtapes[] = {
      [&](auto t) {
        return s->ModifierHeuresEcourteesApresMidiTableau(t, D.NombreHeuresEcourteesAuPlusTard, O);
      },
      [&](auto t) {
        return s->ModifierJoursEcourtesApresMidiTableau(t, D.JoursEcourtesAuPlusTardGarantis, O);
      },
      [&](auto t) {
        return s->ModifierHeuresEcourteesMatinTableau(t, D.NombreHeuresEcourteesAuPlusTot, O);
      },
      [&](auto t) {
        return s->ModifierJoursEcourtesMatinTableau(t, D.JoursEcourtesAuPlusTotGarantis, O);
      },
      [&](auto t) { return s->ModifierJoursLibresGarantisTableau(t, D.JoursLibresGarantis, O); },
      [&](auto t) {
        return s->ModifierDemiJoursLibresGarantisTableau(t, D.DemiJoursLibresGarantis, O);
      },
      [&](auto t) {
        return s->ModifierMaxApresMidisTravaillesTableau(t, D.MaxApresMidisTravailles, O);
      },
      [&](auto t) { return s->ModifierMaxMatinsTravaillesTableau(t, D.MaxMatinsTravailles, O); },
      [&](auto t) { return s->ModifierMaxHeuresApresMidiTableau(t, D.MaxHeuresApresMidi, O); },
      [&](auto t) { return s->ModifierMaxHeuresMatinTableau(t, D.MaxHeuresMatin, O); },
      [&](auto t) { return s->ModifierMaxHeuresParJourTableau(t, D.MaxHeuresParJour, O); },
      [&](auto t) { return s->ModifierTravailEnDemiJourneeTableau(t, D.TravailEnDemiJournee, O); },
      [&](auto t) {
        return s->ModifierJoursConcernesDemiPensionTableau(t, D.JoursConcernesDemiPension, O);
      },
  };
  for (const auto& LEtape : KEtapes) {
    // Copied again at each step, because the set may have lost teachers and a span needs
    // contiguous elements.
    const std::vector<uint32_t> LTableau(S.begin(), S.end());
    IPtr<IResultat> r = LEtape(LTableau);
    auto t = Supports<IResultatOperationTableau>(r);
    // A result that is not one of an array operation lists no failed numbers, so the step removes
    // nobody.
    if (!t) continue;
    std::vector<uint32_t> LEchecs;
    t->GetNumerosEnErreur(LEchecs);
    if (LEchecs.empty()) continue;
    // The step's failures, with their messages, join the whole result.
    LCumulTableau->AjouterResultat(r);
    // A teacher who fails a step leaves the following ones: with 3, 5 and 8, a failure on 5
    // records it and the next step receives 3 and 8. The limits already reset for 5 are not put
    // back here.
    for (uint32_t n : LEchecs) {
      LCumulTableau->AjouterNumeroEnErreur(n);
      S.erase(n);
    }
  }
  LPortee.Valider();
  IPtr<IResultat> LRetour;
  LCumulTableau->GetResultatSelonOption(LRetour, AOption);
  return LRetour;
}

}  // namespace service_professeur
}  // namespace tessaron
