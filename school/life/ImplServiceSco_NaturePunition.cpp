// The punishment natures (IServiceNaturePunition). A nature's kind gives its
// programmable flag by default; a change of kind clears its templates and
// sets that default; the flag turned off deletes every occurrence of the
// nature's punishments (an administrator's or the server's own call only),
// turned on gives each punishment one more, empty occurrence. Deleting a
// nature deletes its punishments first. Main thread only.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_NaturePunition.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/life/ModelesMessagesNature.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/queries/life/RequetesPunition.h"

namespace tessaron {

namespace service_nature_punition {

// Keeps a punishment nature's flag, its kind and the occurrences of its punishments in step. The
// kind decides the default: GP_Retenues, GP_TIG and GP_Devoir give true, the others false.
// Creations apply it in a hook before the record is stored; a change of kind writes the nature,
// then goes back through the service to ModifierProgrammable, which handles the occurrences.
// Deletions first hand the nature's punishments to their own service. The declaration at the end
// ties these functions to the method names.
bool NaturePunitionProgrammableParDefaut(TypeGenrePunition AGenre) {
  return AGenre == GP_Retenues || AGenre == GP_TIG || AGenre == GP_Devoir;
}

constexpr auto& Natures = TableSco<&TBaseXiSco::XiNaturePunition>;

// Relies on the record already holding its kind when the hook runs; for Creer, the parameter
// AGenre is mapped onto GenrePunition in the declaration. A flag sent by the caller is
// overwritten.
void ProgrammableSelonGenre(TAppelDeclare& a) {
  auto* r = static_cast<TypeNaturePunition*>(a.Enregistrement);
  r->Programmable = NaturePunitionProgrammableParDefaut(r->GenrePunition);
}

// The caller's record takes the flag too.
void ModeleProgrammableSelonGenre(TAppelDeclare& a) {
  ProgrammableSelonGenre(a);
  // The cast lets the hook write into the caller's own argument; changing a copy would leave the
  // caller with the flag it sent.
  auto& m = const_cast<TypeNaturePunition&>(Parametre<TypeNaturePunition>(a, u"ANaturePunition"));
  m.Programmable = NaturePunitionProgrammableParDefaut(m.GenrePunition);
}

// Takes the place of the generic field write, so it must store the record itself. Going from
// GP_Autre to GP_Retenues, for example, zeroes both templates, stores the new kind, then calls
// ModifierProgrammable with true.
void ModifierGenre(TAppelDeclare& a) {
  TXiNaturePunition* t = a.Base->XiNaturePunition();
  const TypeGenrePunition k = Parametre<TypeGenrePunition>(a, u"AGenrePunition");
  TypeNaturePunition r = t->Article(a.Numero);
  // A nature never becomes an exclusion from courses.
  if (k == r.GenrePunition || k == GP_ExclusionCours) return;
  r.GenrePunition = k;
  r.NumeroLettreType = r.NumeroSMSType = 0;
  // Must come before the flag is changed: ModifierProgrammable reads the nature again and writes
  // it whole, so storing this copy afterwards would put the old flag back.
  t->Modifier(a.Numero, r);
  // For GP_Autre the default would be false, and passing it on would delete the occurrences.
  // Skipping the call leaves the flag and the occurrences as they stand.
  if (k != GP_Autre)
    ServiceRequis<IServiceNaturePunition>(a.Base)->ModifierProgrammable(
        a.Numero, NaturePunitionProgrammableParDefaut(k));
}

void ModifierProgrammable(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiNaturePunition* t = B->XiNaturePunition();
  const bool v = Parametre<bool>(a, u"AProgrammable");
  // A nature the table refuses to modify is left alone without an error, and before the rights are
  // looked at.
  if (!t->PeutModifier(a.Numero)) return;
  // Turned off, it deletes every occurrence of the nature's punishments.
  if (!v && !RequeteAutoriseeAArgumentsReserves()) LeverDroitsInsuffisants();
  TypeNaturePunition r = t->Article(a.Numero);
  r.Programmable = v;
  t->Modifier(a.Numero, r);
  // Both lists are taken before the occurrence service deletes or creates anything. Op serves only
  // when the flag is turned off, Pu only when it is turned on.
  const std::vector<uint32_t> Op = B->RequetesPunition()->ListerProgrammationsDeNature(a.Numero);
  std::vector<uint32_t> Pu = B->XiPunition()->ListerParNature(a.Numero);
  std::sort(Pu.begin(), Pu.end());
  IPtr<IServiceProgrammationPunition> s = ServiceRequis<IServiceProgrammationPunition>(B);
  if (!v && !Op.empty()) s->SupprimerTableau(Op, OOT_AnnulerSiErreur);
  if (v)
    for (uint32_t p : Pu) {
      // Receives the number of the new occurrence, which is not used afterwards.
      uint32_t n = 0;
      s->Creer(p, n);
    }
}

void SupprimerPunitions(TAppelDeclare& a) {
  std::vector<uint32_t> L = a.Base->XiPunition()->ListerParNature(a.Numero);
  if (L.empty()) return;
  // The punishments are handed over in ascending number order, whatever order the table listed
  // them in.
  std::sort(L.begin(), L.end());
  ServiceRequis<IServicePunition>(a.Base)->SupprimerTableau(L, OOT_AnnulerSiErreur);
}

}  // namespace service_nature_punition

const TDeclarationService& DeclarationServiceNaturePunition() {
  using enum TypeOperationDeclaree;
  using namespace service_nature_punition;
  // Built once, on the first call. The lambda lets the shared template operations and links be
  // appended before the description becomes const.
  static const TDeclarationService d = [] {
    // ModifierGenre and ModifierProgrammable are given as Remplacer because they do the writing
    // themselves; the functions given as Avant only prepare a creation or a deletion.
    TDeclarationService r{
        .Nom = u"TServiceNaturePunition",
        .Interface = IServiceNaturePunition::IID,
        .Table = &Natures,
        .Operations =
            {{.Methode = u"CreerSurModele",
              .Genre = CreationSurModele,
              .Avant = &ModeleProgrammableSelonGenre},
             {.Methode = u"Creer",
              .Genre = Creation,
              .ChampsDesParametres = {{u"AGenre", u"GenrePunition"}},
              .Avant = &ProgrammableSelonGenre},
             {.Methode = u"ModifierSurModele", .Genre = ModificationSurModele},
             {.Methode = u"ModifierLibelle", .Genre = Modification},
             {.Methode = u"ModifierGenre", .Genre = Modification, .Remplacer = &ModifierGenre},
             {.Methode = u"ModifierProgrammable",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &ModifierProgrammable},
             {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerPunitions},
             {.Methode = u"SupprimerTableau",
              .Genre = Suppression,
              .Tableau = true,
              .Avant = &SupprimerPunitions}},
        .Liens = {{.Methode = u"CreerSurModele",
                   .Parametre = u"ANaturePunition",
                   .Table = &Natures,
                   .Enregistrement = true},
                  {.Methode = u"ModifierSurModele",
                   .Parametre = u"ANaturePunition",
                   .Table = &Natures,
                   .Enregistrement = true}},
    };
    // The template setters, as every nature's service has them.
    for (TOperationDeclaree& o : OperationsModelesMessages()) r.Operations.push_back(std::move(o));
    for (TLienDeclare& l : LiensModelesMessages()) r.Liens.push_back(std::move(l));
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceNaturePunition);

}  // namespace tessaron
