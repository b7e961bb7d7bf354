// The quiz model over a served school base: its store goes through the quiz
// service (IServiceQCM) and the external-files service, its draws through
// the quiz services' source. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "school/teaching/Questionnaire.h"

namespace tessaron {

class TBaseXiSco;

// IStockageQCM through the base's quiz and external-files services; each
// failure answers false (or 0) and leaves the base as it was.
class TStockageQCMBase : public IStockageQCM {
 public:
  explicit TStockageQCMBase(TBaseXiSco* ABase) : B(ABase) {}
  bool RecupererContenu(uint32_t AQCM, std::vector<uint8_t>& AContenu) override;
  bool ModifierContenu(uint32_t AQCM, const std::vector<uint8_t>& AContenu) override;
  bool Modifier(uint32_t AQCM, const TypeQCM& AEnregistrement) override;
  uint32_t Creer(const TypeQCM& AEnregistrement, const std::vector<uint8_t>& AContenu) override;
  uint32_t CreerPourCopie(uint32_t AQCM, TypeGenreProprietaireQuestionnaire AGenre,
                          uint32_t AProprietaire) override;

 private:
  TBaseXiSco* B;
};

// A model of the base with its store.
class TQuestionnaireBase {
 public:
  explicit TQuestionnaireBase(TBaseXiSco* ABase);
  TQuestionnaire& operator*() { return FModele; }
  TQuestionnaire* operator->() { return &FModele; }

 private:
  TStockageQCMBase FStockage;
  TQuestionnaire FModele;
};

// The source of the drawn sets of the quiz services: the model's default
// one unless a test put its own in place for the guard's lifetime.
class TSourceAleatoireServicesQCM {
 public:
  explicit TSourceAleatoireServicesQCM(IAleatoireQCM& ASource);
  ~TSourceAleatoireServicesQCM();
  TSourceAleatoireServicesQCM(const TSourceAleatoireServicesQCM&) = delete;
  TSourceAleatoireServicesQCM& operator=(const TSourceAleatoireServicesQCM&) = delete;

 private:
  IAleatoireQCM* FAncienne;
};

}  // namespace tessaron
