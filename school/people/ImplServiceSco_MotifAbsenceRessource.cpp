// The resource absence motives of a base (IServiceMotifAbsenceRessource):
// creations, the field setters (a class's status is its groups' and
// parts' too), and the deletion, which takes the motive's absences through
// their service under OOT_AnnulerSiErreur: the motive goes only with all of
// them, so no absence is left naming a motive that is gone. A predefined
// motive is refused by the table's deletable test. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"

namespace tessaron {

namespace service_motif_absence_ressource {

using G = TypeGenreRessource;

constexpr auto& Motifs = TableSco<&TBaseXiSco::XiMotifAbsenceRessource>;

void ModifierStatutMotifDeGenre(TAppelDeclare& a) {
  const G LGenre = Parametre<G>(a, u"AGenre");
  const TypeStatutMotif LStatut = Parametre<TypeStatutMotif>(a, u"AStatutMotif");
  TXiMotifAbsenceRessource* t = a.Base->XiMotifAbsenceRessource();
  TypeMotifAbsenceRessource m;
  t->LireExistant(a.Numero, m);
  m.StatutMotif[LGenre] = LStatut;
  if (LGenre == G::Classe) {
    m.StatutMotif[G::Groupe] = LStatut;
    m.StatutMotif[G::PartieDivision] = LStatut;
  }
  t->Modifier(a.Numero, m);
}

void SupprimerAbsences(TAppelDeclare& a) {
  const std::vector<uint32_t> LAbsences =
      a.Base->XiAbsenceRessource()->ListerAbsencesDeMotif(a.Numero);
  if (!LAbsences.empty())
    ServiceRequis<IServiceAbsenceRessource>(a.Base)->SupprimerTableau(LAbsences,
                                                                      OOT_AnnulerSiErreur);
}

}  // namespace service_motif_absence_ressource

const TDeclarationService& DeclarationServiceMotifAbsenceRessource() {
  using enum TypeOperationDeclaree;
  using namespace service_motif_absence_ressource;
  static const TDeclarationService d{
      .Nom = u"TServiceMotifAbsenceRessource",
      .Interface = IServiceMotifAbsenceRessource::IID,
      .Table = &Motifs,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierCouleurMotif", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierStatutMotifDeGenre",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Remplacer = &ModifierStatutMotifDeGenre},
           {.Methode = u"ModifierStatutDEP", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierLibelle", .Genre = Modification},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerAbsences},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &SupprimerAbsences}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMotifAbsenceRessource);

}  // namespace tessaron
