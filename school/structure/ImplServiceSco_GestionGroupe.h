// The group management service of a base: a component (class or class
// part) added to or taken from a group at a date of effect
// (IServiceGestionGroupe, "Base.Modifier"), and the tests of those changes
// in simulations always rolled back (IServiceIntegriteGestionGroupe, in
// process only). A removal refuses while pupils of the component have
// marks in the group's grading services, unless forced; a dated removal
// that would take marks from the group keeps the old group for history;
// forced, the marks go through the marks' service. A group joins a
// historical course only where its components already are. When the
// course service refuses to take the component out of a course,
// the removal is undone and answers 0. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"

namespace tessaron {

class TServiceGestionGroupe : public TServiceAccesCoursDirect,
                              public virtual IServiceGestionGroupe,
                              public virtual IServiceIntegriteGestionGroupe {
 public:
  TS_CLASSE(TServiceGestionGroupe, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceGestionGroupe, IServiceIntegriteGestionGroupe)
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  uint32_t AjouterUneComposanteAuGroupe(const TypeDateEffet& ADateEffetAjout,
                                        const TypeDateEffet& ADateEffetLiens,
                                        uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                        const TypeGenreRessource& AGenreComposante,
                                        bool AAutoriserSuppressionSubstituts,
                                        bool AMiseAJourServices) override;
  uint32_t SupprimerUneComposanteDuGroupe(const TypeDateEffet& ADateEffetSuppression,
                                          uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                          const TypeGenreRessource& AGenreComposante,
                                          bool AConserverGroupeVideDansCours,
                                          bool AForcerSuppressionNotes,
                                          bool AForcerSuppressionEvaluations,
                                          bool AForcerSuppressionStages,
                                          bool AMiseAJourServices) override;
  uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t ANumeroCours,
                                                           const TypeDomaine& ADomaine,
                                                           uint32_t ANumeroGroupe) override;

  uint16_t TesterAjoutComposante(const TypeDateEffet& ADateEffetAjout,
                                 const TypeDateEffet& ADateEffetLiens,
                                 std::vector<TypeGenreRessourceEtNumero>& AComposantesRefusees,
                                 uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                 const TypeGenreRessource& AGenreComposante) override;
  uint16_t TesterSuppressionComposante(const TypeDateEffet& ADateEffet, uint32_t ANumeroGroupe,
                                       std::vector<uint32_t>& AElevesNotes,
                                       std::vector<uint32_t>& AElevesEvaluations,
                                       std::vector<uint32_t>& AElevesStages,
                                       uint32_t ANumeroComposante,
                                       const TypeGenreRessource& AGenreComposante) override;
  uint16_t TesterElevesDansDeuxGroupes(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2,
                                       uint32_t ANumeroClasse, TDateTime ADateDebut,
                                       TDateTime ADateFin) override;

 protected:
  void DeclarerProxies() override;

 private:
  struct TVerificationSuppression {
    bool Test = false;
    bool ForcerNotes = false;
    std::vector<uint32_t> ElevesNotes;
  };
  // The removal checks; true when the group must be duplicated (the
  // checks then skipped).
  bool VerifierSuppression(const TypeDateEffet& ADateEffet, uint32_t AGroupe, uint32_t AComposante,
                           TypeGenreRessource AGenre, TVerificationSuppression& AVerification);
  // A mark deleted with its assessment updated; any failure raises
  // EErreurGroupeComposanteNotes.
  void SupprimerNote(uint32_t ANote);
  // The class part of the class in the group; in the caller's simulation,
  // a temporary one in a temporary GAEV partition when it has none.
  uint32_t PartiePourTestEleves(uint32_t AGroupe, uint32_t AClasse);
  // The group in the historical course over the weeks, as a relation
  // written by the course correction path; refused unless every component
  // is already a resource of the course over those weeks.
  void AjouterGroupeAHistorique(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t AGroupe);
  // The component out of the substitute over W within the date of effect,
  // then the duplicate in or the emptied group out; a kept group also
  // leaves W outside the date of effect. The substitutes' refusals raise.
  void RetirerDuSubstitut(const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& W,
                          uint32_t AGroupe, uint32_t AGroupeFinal, uint32_t AComposante,
                          TypeGenreRessource AGenre, bool AVide);
  // The same for a historical course: the component, and every group of
  // the course holding it, out over W within the date of effect; then
  // the duplicate in where its components are, or the emptied group out.
  void RetirerDeLHistorique(const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& W,
                            uint32_t AGroupe, uint32_t AGroupeFinal, uint32_t AComposante,
                            TypeGenreRessource AGenre, bool AVide);
  // The resource's relations in the course lose the weeks, through the
  // course correction path; an emptied relation is deleted.
  void EnleverDeLHistorique(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                            const TypeDomaine& ASemaines);
  // False when the course service refused a change.
  bool RetirerDesCours(const TypeDateEffet& ADateEffet, uint32_t AGroupe, uint32_t AGroupeFinal,
                       uint32_t AComposante, TypeGenreRessource AGenre, bool AVide);
};

}  // namespace tessaron
