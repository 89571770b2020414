kelp_tests(resources_tests resources DEPS kelp_resources)
