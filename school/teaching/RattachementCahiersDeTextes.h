// The automatic re-attachment of detached workbook entries after the
// timetable was rebuilt or imported: for each entry, a course of the new
// timetable at the detachment's place in the entry's week, given by all the
// detachment's teachers, of its subject, with the same groups, classes and
// class parts, receives it. Run by the workbook service inside its
// transaction; attaches through that service. The optional trace goes to a
// log file of the folder it is given. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnsemblesRessources.h"

namespace tessaron {

class TBaseXiSco;
class TLogger;

class TUtilitaireScoRattachementCahiersDeTextes {
 public:
  struct TypeInfosCDT {
    int32_t NumeroSemaine = 0;
    uint32_t NumeroDetachement = 0;
    uint32_t PlaceKIV = 0;
  };
  struct TypeInfosSemaine {
    uint32_t Numero = 0;
    int32_t Semaine = 0;
    friend auto operator<=>(const TypeInfosSemaine&, const TypeInfosSemaine&) = default;
  };

  // ADossierLog: the folder of the trace ("" or a folder the process may not
  // write in: none). The base outlives the object.
  explicit TUtilitaireScoRattachementCahiersDeTextes(TBaseXiSco* ABaseXi,
                                                     const UString& ADossierLog = u"");
  ~TUtilitaireScoRattachementCahiersDeTextes();
  TUtilitaireScoRattachementCahiersDeTextes(const TUtilitaireScoRattachementCahiersDeTextes&) =
      delete;
  TUtilitaireScoRattachementCahiersDeTextes& operator=(
      const TUtilitaireScoRattachementCahiersDeTextes&) = delete;

  // ACDTsEnEchec: the detached entries of ACDTsDetaches that found no
  // course, ascending. A failure of the workbook service goes up.
  void LancerTraitementAuto(std::span<const uint32_t> ACDTsDetaches,
                            std::vector<uint32_t>& ACDTsEnEchec, const TypeDomaine& ADomaineImport);

  // The resources computed for a course or a detachment in a week, since
  // the start of the run (each once per distinct pair).
  int32_t NombreCalculsRessources() const { return FCalculsRessources; }
  // The path of the log; empty when there is none.
  const UString& CheminLog() const { return FCheminLog; }

 private:
  void PreTraiterCDTs();
  void PreTraiterProfesseurs();
  void Traiter();
  bool Rattacher(uint32_t ACahier, const TypeInfosCDT& AInfos);
  bool Correspond(uint32_t ACours, uint32_t ADetachement, int32_t ASemaine,
                  const TypeEnsemblesRessources& R);
  const TypeEnsemblesRessources& RessourcesDuCours(uint32_t ACours, int32_t ASemaine);
  const TypeEnsemblesRessources& RessourcesDuDetachement(uint32_t ADetachement, int32_t ASemaine);
  void Normaliser(TypeEnsemblesRessources& R);
  void OuvrirLog(const UString& ADossier);
  void EcrireListe(const TypeEnsembleCardinal& AEnsemble);

  TBaseXiSco* FBaseXi;
  TypeDomaine FDomaineImport;
  TypeEnsembleCardinal FCDTsDetaches;
  TypeEnsembleCardinal FCDTsEnEchec;
  std::map<uint32_t, TypeEnsembleCardinal> FDetachementCDTs;
  std::map<uint32_t, TypeInfosCDT> FCDTs;
  std::map<uint32_t, std::map<uint32_t, TypeDomaine>> FProfsCours;
  std::map<uint32_t, TypeEnsembleCardinal> FPlaceKIVCours;
  std::map<TypeInfosSemaine, TypeEnsemblesRessources> FInfosCours;
  std::map<TypeInfosSemaine, TypeEnsemblesRessources> FInfosDetachements;
  std::unique_ptr<TLogger> FLogger;
  UString FCheminLog;
  int32_t FCalculsRessources = 0;
};

}  // namespace tessaron
