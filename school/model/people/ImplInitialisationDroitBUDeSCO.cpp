// The initial rights of the users base's groups: the school-life tables and
// conversions; the timetable block comes from DroitsKIV.
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"

#include "foundation/objets/DictionnaireExtensions.h"
#include "school/model/people/DroitsKIV.h"

namespace tessaron {

namespace {

using P = TypePlageDroits;
using TEnsembleIDB = TypeEnsembleDroitsKIV;

// What a level may hold of the school-life rights.
constexpr P IDBAutorisesModif[] = {{1, 129}, {140, 191}};
constexpr P IDBAutorisesConsult[] = {{140, 191}, {220, 237}};

// The school-life defaults of each level (for the two lower levels, the two
// numbers at 52: rights 225, 227, 228 and 231, 233, 234).
constexpr P IDBDefautAdmin[] = {{1, 255}};
constexpr P IDBDefautModif[] = {{1, 104}, {106, 118}, {120, 121}, {126, 129}, {140, 191}};
constexpr P IDBDefautConsult[] = {{140, 191}, {220, 221}, {225, 225}, {227, 228},
                                  {231, 231}, {233, 234}, {235, 237}};

// The timetable blocks of the start's groups "Modification" and
// "Consultation" (numbers 52).
constexpr P IDBKIVModification1[] = {{1, 2},     {6, 18},    {23, 38},   {40, 44},
                                     {46, 51},   {59, 71},   {78, 98},   {102, 106},
                                     {110, 110}, {112, 113}, {115, 139}, {152, 161}};
constexpr P IDBKIVModification2[] = {{52, 67},   {80, 83},   {87, 98},   {108, 116},
                                     {125, 126}, {131, 131}, {133, 133}, {136, 139},
                                     {142, 144}, {146, 159}, {162, 170}, {176, 203}};
constexpr P IDBKIVConsultation1[] = {
    {1, 1},     {6, 18},    {26, 28},   {47, 51},   {59, 61},   {68, 71},   {78, 81},   {97, 97},
    {116, 119}, {124, 124}, {128, 129}, {134, 135}, {139, 139}, {152, 152}, {154, 159}, {161, 161}};
constexpr P IDBKIVConsultation2[] = {{62, 62},   {64, 67},   {80, 80},   {89, 98},   {108, 116},
                                     {133, 133}, {136, 136}, {139, 139}, {142, 144}, {146, 146},
                                     {157, 157}, {159, 159}, {162, 164}, {166, 166}, {177, 178},
                                     {182, 184}, {194, 201}};

// The school-life sets of the start's groups, before the cut to the level.
constexpr P IDBCPE[] = {{1, 14},    {16, 16},   {18, 21},   {23, 29},   {31, 31},
                        {34, 43},   {47, 112},  {118, 118}, {120, 129}, {140, 152},
                        {154, 161}, {164, 191}, {220, 237}};
constexpr P IDBSurveillants[] = {{24, 24}, {157, 158}};
constexpr P IDBConseillersOrientation[] = {{21, 21},   {27, 28},   {34, 34},   {145, 145},
                                           {149, 150}, {152, 152}, {154, 155}, {157, 158},
                                           {160, 161}, {164, 164}};
constexpr P IDBInfirmier[] = {{58, 58}, {76, 76}, {140, 140}, {145, 145}, {148, 148}, {164, 164}};
constexpr P IDBConseilDeClasse[] = {{61, 71}};
constexpr P IDBEncadrementSocial[] = {{27, 27},   {145, 145}, {149, 150}, {152, 152},
                                      {154, 155}, {157, 158}, {164, 164}};

struct TypeGroupeInitialIDB {
  UStringView Nom;
  std::span<const P> Droits;
};
constexpr TypeGroupeInitialIDB IDBGroupesInitiaux[] = {
    {u"CPE", IDBCPE},
    {u"Surveillants", IDBSurveillants},
    {u"Conseillers d'orientation", IDBConseillersOrientation},
    {u"Infirmier(e)", IDBInfirmier},
    {u"Conseil de classe", IDBConseilDeClasse},
    {u"Encadrement social", IDBEncadrementSocial},
};

TEnsembleIDB AutorisesVieScolaireIDB(TypeGenreAutorisation ANiveau) {
  return EnsembleDePlages(ANiveau == GA_Admin || ANiveau == GA_Modif
                              ? std::span<const P>(IDBAutorisesModif)
                              : std::span<const P>(IDBAutorisesConsult));
}

TEnsembleIDB DefautVieScolaireIDB(TypeGenreAutorisation ANiveau) {
  switch (ANiveau) {
    case GA_Admin:
      return EnsembleDePlages(IDBDefautAdmin);
    case GA_Modif:
      return EnsembleDePlages(IDBDefautModif);
    default:
      return EnsembleDePlages(IDBDefautConsult);
  }
}

std::vector<uint8_t> BlocKIVIDB(TypeGenreAutorisation ANiveau, const UString& ANomGroupe) {
  TypeDroitsKIV d;
  InitialiserDroitsKIV(d, ANiveau);
  const auto LRemplacer = [&d](std::span<const P> A1, std::span<const P> A2) {
    d.Droits1 = EnsembleDePlages(A1);
    d.Droits2 = EnsembleDePlages(A2);
    d.Nombre1 = d.Nombre2 = d.Nombre3 = d.Nombre4 = 52;
  };
  if (ANomGroupe == u"Modification") LRemplacer(IDBKIVModification1, IDBKIVModification2);
  if (ANomGroupe == u"Consultation") LRemplacer(IDBKIVConsultation1, IDBKIVConsultation2);
  return EcrireDroitsKIV(d, ANiveau);
}

// N gets ANouveau when S holds AAncien.
void ReporterIDB(const TEnsembleIDB& s, TEnsembleIDB& n, unsigned AAncien, unsigned ANouveau) {
  if (s.test(AAncien)) n.set(ANouveau);
}

void CopierIDB(const TEnsembleIDB& s, TEnsembleIDB& n, unsigned ADebut, unsigned AFin,
               unsigned ADecalage = 0) {
  for (unsigned i = ADebut; i <= AFin; ++i) ReporterIDB(s, n, i, i - ADecalage);
}

}  // namespace

IPtr<IInitialisationDroitBUDeSCO> GetInitialisationDroitBUDeSCO() {
  return GetExtensionTypee<IInitialisationDroitBUDeSCO>();
}

IPtr<IInitialisationDroitBUDeSCO> InitialisationDroitBUDeSCOOuDefaut() {
  if (IPtr<IInitialisationDroitBUDeSCO> i = GetInitialisationDroitBUDeSCO()) return i;
  return Nouveau<TInitialisationDroitBUDeSCO>();
}

void TInitialisationDroitBUDeSCO::GetDroitsParDefaut(TypeGenreAutorisation AAutorisations,
                                                     TypeDroitsGenreClientMetier& ADroits) {
  TypeDroitsKIV d;
  InitialiserDroitsKIV(d, AAutorisations);
  ADroits[GCM_KIV] = EcrireDroitsKIV(d, AAutorisations);
  ADroits[GCM_VIESCOLAIRE] = EnsembleVersOctets(DefautVieScolaireIDB(AAutorisations));
}

void TInitialisationDroitBUDeSCO::GetDroitsGroupeInitial(TypeGenreAutorisation AAutorisations,
                                                         const UString& ANomGroupe,
                                                         TypeDroitsGenreClientMetier& ADroits) {
  ADroits[GCM_KIV] = BlocKIVIDB(AAutorisations, ANomGroupe);
  TEnsembleIDB s = DefautVieScolaireIDB(AAutorisations);
  for (const TypeGroupeInitialIDB& g : IDBGroupesInitiaux)
    if (ANomGroupe == g.Nom)
      s = EnsembleDePlages(g.Droits) & AutorisesVieScolaireIDB(AAutorisations);
  ADroits[GCM_VIESCOLAIRE] = EnsembleVersOctets(s);
}

void TInitialisationDroitBUDeSCO::AjusterDroits(TypeGenreAutorisation AAutorisations,
                                                TypeDroitsGenreClientMetier& ADroits) {
  TypeDroitsKIV d;
  LireDroitsKIV(d, AAutorisations, ADroits[GCM_KIV]);
  ADroits[GCM_KIV] = EcrireDroitsKIV(d, AAutorisations);
  ADroits[GCM_VIESCOLAIRE] = EnsembleVersOctets(OctetsVersEnsemble(ADroits[GCM_VIESCOLAIRE]) &
                                                AutorisesVieScolaireIDB(AAutorisations));
}

std::vector<uint8_t> ConvertirDroitsSCOAvant3010(std::span<const uint8_t> ADroits) {
  const TEnsembleIDB s = OctetsVersEnsemble(ADroits);
  TEnsembleIDB n;
  CopierIDB(s, n, 1, 36);
  CopierIDB(s, n, 38, 73, 1);
  constexpr std::pair<unsigned, unsigned> LPaires[] = {
      {75, 73}, {76, 74}, {77, 75}, {78, 76}, {79, 77}, {80, 78}, {81, 79},  {83, 80}, {86, 81},
      {88, 82}, {89, 83}, {90, 84}, {91, 85}, {92, 86}, {93, 87}, {94, 178}, {95, 88}, {96, 89}};
  for (const auto& [a, b] : LPaires) ReporterIDB(s, n, a, b);
  n |= EnsembleDePlages({{100, 103}});
  constexpr std::pair<unsigned, unsigned> LPaires2[] = {{74, 168}, {82, 169}, {84, 170},
                                                        {85, 171}, {87, 172}, {37, 177}};
  for (const auto& [a, b] : LPaires2) ReporterIDB(s, n, a, b);
  CopierIDB(s, n, 140, 167);
  CopierIDB(s, n, 220, 235);
  return EnsembleVersOctets(n);
}

std::vector<uint8_t> ConvertirDroitsSCOAvant3020(std::span<const uint8_t> ADroits) {
  const TEnsembleIDB s = OctetsVersEnsemble(ADroits);
  TEnsembleIDB n;
  CopierIDB(s, n, 1, 36);
  CopierIDB(s, n, 38, 88, 1);
  CopierIDB(s, n, 90, 111, 2);
  ReporterIDB(s, n, 37, 177);
  ReporterIDB(s, n, 89, 178);
  CopierIDB(s, n, 140, 176);
  CopierIDB(s, n, 220, 235);
  return EnsembleVersOctets(n);
}

std::vector<uint8_t> ConvertirDroitsSCOAvant4001(std::span<const uint8_t> ADroits) {
  const TEnsembleIDB s = OctetsVersEnsemble(ADroits);
  TEnsembleIDB n = s;
  constexpr std::pair<unsigned, unsigned> LDepuis[] = {
      {179, 32},  {180, 33},  {118, 11},  {120, 8},   {126, 31}, {181, 180}, {182, 180},
      {183, 180}, {184, 180}, {185, 180}, {186, 180}, {127, 9},  {128, 10}};
  for (const auto& [LDroit, LSource] : LDepuis) n.set(LDroit, s.test(LSource));
  for (unsigned LDroit : {121u, 129u, 105u}) n.reset(LDroit);
  return EnsembleVersOctets(n);
}

std::vector<uint8_t> ConvertirDroitsSCOAvant4002(std::span<const uint8_t> ADroits) {
  TEnsembleIDB n = OctetsVersEnsemble(ADroits);
  n.set(191, n.test(116));
  return EnsembleVersOctets(n);
}

}  // namespace tessaron
